/*
 * Paints four marks of the events screen in code and hands them out as a list of named canvases.
 * Each painter stacks filled shapes on a square canvas of its own, a later fill covering an
 * earlier one, with y running down. PaintEventsSprites pairs the canvases with the names by which
 * other screens ask for them, while RegisterEventsSprites passes on only the atlas name.
 */
#include "scenes/EventsPainting.h"

#include <string>

#include "scenes/Palette.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Pixels per unit of size: a mark of 32 units becomes a canvas of 64 pixels. The same factor goes
// into ppu, so raising it sharpens the marks without making them larger.
constexpr float kDetail = 2;
constexpr Color kMint = Color::FromRGBA8(72, 200, 120);
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);

int Px(float units) { return static_cast<int>(units * kDetail); }

BoardCanvas PaintCheck() {
    BoardCanvas canvas(Px(kEventMarkSize), Px(kEventMarkSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    // On the 64-pixel canvas r is 30 and this disc 26, which leaves 4 pixels of the white one
    // showing as a rim.
    canvas.Fill(shapes::Circle(c, r - 4), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Lighten(kMint, 0.3f), Darken(kMint, 0.15f)));
    const Shape tick = shapes::Union(shapes::Capsule(c + Vector2{-r * 0.45f, 0}, c + Vector2{-r * 0.1f, r * 0.35f}, r * 0.13f),
                                     shapes::Capsule(c + Vector2{-r * 0.1f, r * 0.35f}, c + Vector2{r * 0.5f, -r * 0.35f}, r * 0.13f));
    canvas.Fill(tick, Color::White());
    return canvas;
}

BoardCanvas PaintOpen() {
    BoardCanvas canvas(Px(kEventMarkSize), Px(kEventMarkSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 4;
    canvas.Fill(shapes::Ring(c, r, 3), WithAlpha(Color::White(), 0.8f));
    return canvas;
}

// A padlock: its shackle closed over the body, or swung up and open.
BoardCanvas PaintLock(bool open) {
    BoardCanvas canvas(Px(kEventMarkSize), Px(kEventMarkSize));
    const float s = static_cast<float>(canvas.width());
    const Vector2 body{s * 0.5f, s * 0.66f};
    // Opening moves the shackle right by 0.12 and up by 0.08 of the canvas, about 8 and 5 pixels.
    const Vector2 shackle = open ? Vector2{s * 0.62f, s * 0.30f} : Vector2{s * 0.5f, s * 0.38f};
    canvas.Fill(shapes::Arc(shackle, s * 0.2f, s * 0.06f, 0, 180), open ? kGold : Color::FromRGBA8(200, 200, 215));
    canvas.Fill(shapes::Grow(shapes::RoundRect(body, {s * 0.3f, s * 0.22f}, s * 0.07f), 2), palette::kPlumDeep);
    canvas.Fill(shapes::RoundRect(body, {s * 0.3f, s * 0.22f}, s * 0.07f),
                Paint::Linear(body - Vector2{0, s * 0.22f}, body + Vector2{0, s * 0.22f}, Lighten(kGold, 0.3f), Darken(kGold, 0.2f)));
    canvas.Fill(shapes::Circle(body, s * 0.06f), palette::kPlumDeep);
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintEventsSprites() {
    constexpr float ppu = 100 * kDetail;
    return {{std::string(EventsSpriteNames::check), PaintCheck(), ppu},
            {std::string(EventsSpriteNames::open), PaintOpen(), ppu},
            {std::string(EventsSpriteNames::lock), PaintLock(false), ppu},
            {std::string(EventsSpriteNames::unlock), PaintLock(true), ppu}};
}

void RegisterEventsSprites() { RegisterPaintedAtlas(kEventsAtlas); }

}  // namespace scenes
