/*
 * Paints the hint pictures from layered shapes and lists them as named sprites for the hint atlas.
 * Sizes come in canvas units; Px turns them into pixels and the sprites carry a matching
 * pixels-per-unit, so both follow kDetail together. The order of the fills matters: a larger plum
 * shape goes down before the lighter one, and what stays uncovered is the rim.
 */
#include "scenes/HintPainting.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float kDetail = 2;

// The tones of the heads-up display's pop-up: a cream note with a deep plum rim.
using palette::kPlumDeep;
constexpr Color kCream = Color::FromRGBA8(255, 230, 200);
constexpr Color kCandy = Color::FromRGBA8(255, 96, 160);

int Px(float units) { return static_cast<int>(units * kDetail); }

BoardCanvas PaintNote(Vector2 size) {
    BoardCanvas canvas(Px(size.x), Px(size.y));
    const Vector2 c = canvas.center();
    // The wide note is 1120 by 232 pixels, so half is {556, 112}: the plum shape ends 2 pixels
    // inside the canvas and the cream one 4 pixels further in. The radii 30 and 26 differ by the
    // same 4, which keeps the rim even round the corners.
    const Vector2 half{canvas.width() * 0.5f - 4, canvas.height() * 0.5f - 4};
    canvas.Fill(shapes::RoundRect(c, half + Vector2{2, 2}, 30), kPlumDeep);
    canvas.Fill(shapes::RoundRect(c, half - Vector2{2, 2}, 26),
                Paint::Linear({0, 0}, {0, static_cast<float>(canvas.height())}, Color::White(), kCream));
    return canvas;
}

// A triangle under the note, tip down; its top overlaps the note's rim so the two read as one.
BoardCanvas PaintTail() {
    BoardCanvas canvas(Px(kHintTailSize.x), Px(kHintTailSize.y));
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const Shape tail = shapes::Polygon({{8, 0}, {w - 8, 0}, {w * 0.5f, h - 8}});
    canvas.Fill(shapes::Grow(tail, 4), kPlumDeep);
    // The cream reaches the top edge, so no plum line closes the tail there. With its top 8 pixels
    // inside a note it covers the note's 4-pixel rim.
    canvas.Fill(shapes::Polygon({{12, 0}, {w - 12, 0}, {w * 0.5f, h - 14}}), kCream);
    return canvas;
}

// A white glove with a candy cuff, seen from its back: a fist with the forefinger pointing straight down.
BoardCanvas PaintHand() {
    BoardCanvas canvas(Px(kHintHandSize.x), Px(kHintHandSize.y));
    const Shape fist = shapes::RoundRect({90, 90}, {44, 42}, 26);
    // The fingertip ends at 186 + 17, and the rim's 5 more pixels bring it to 208, the canvas's
    // full height: a longer finger would be cut off.
    const Shape finger = shapes::Capsule({62, 104}, {62, 186}, 17);
    const Shape thumb = shapes::Capsule({42, 66}, {50, 108}, 14);
    const Shape knuckles = shapes::Union(shapes::Circle({96, 130}, 17), shapes::Circle({122, 124}, 15));
    const Shape hand = shapes::Union(shapes::Union(fist, finger), shapes::Union(thumb, knuckles));
    const Shape cuff = shapes::RoundRect({88, 30}, {38, 18}, 9);
    // Joined before the rim is grown, so plum runs round the outline only and not between glove
    // and cuff.
    const Shape whole = shapes::Union(hand, cuff);
    canvas.Fill(Softened(shapes::Offset(whole, {5, 6}), 6), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Grow(whole, 5), kPlumDeep);
    canvas.Fill(hand, Paint::Linear({0, 40}, {0, 200}, Color::White(), Color::FromRGBA8(222, 212, 240)));
    // The folds between the curled fingers.
    const Color fold = Color::FromRGBA8(170, 150, 200);
    canvas.Fill(shapes::Capsule({82, 118}, {84, 142}, 2.5f), fold);
    canvas.Fill(shapes::Capsule({110, 114}, {111, 136}, 2.5f), fold);
    canvas.Fill(cuff, Paint::Linear({0, 12}, {0, 48}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.2f)));
    canvas.Fill(shapes::RoundRect({88, 24}, {30, 4}, 4), WithAlpha(Color::White(), 0.35f), Blend::Atop);
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintHintSprites() {
    constexpr float ppu = 100 * kDetail;
    std::vector<PaintedSprite> list;
    list.push_back({std::string(HintSpriteNames::wideNote), PaintNote(kHintWideNoteSize), ppu});
    list.push_back({std::string(HintSpriteNames::smallNote), PaintNote(kHintSmallNoteSize), ppu});
    list.push_back({std::string(HintSpriteNames::sideNote), PaintNote(kHintSideNoteSize), ppu});
    list.push_back({std::string(HintSpriteNames::tail), PaintTail(), ppu});
    list.push_back({std::string(HintSpriteNames::hand), PaintHand(), ppu});
    return list;
}

void RegisterHintSprites() {
    RegisterPaintedAtlas(kHintAtlas);
}

}  // namespace scenes
