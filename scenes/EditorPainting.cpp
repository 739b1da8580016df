/*
 * Paints every picture of the level editor in code: shapes are filled layer by layer onto small
 * canvases, later fills lying over earlier ones. PaintEditorSprites is the hub. It calls the
 * painters with their colours and pairs each canvas with its name, its pixels per unit and, for
 * pictures that stretch, a slice border. The interface pictures share one density and the plates
 * one border, while the grid's slot and outline follow the board's own cell size and density.
 * Names are the only link to the users of these sprites, so a name must be the same in the list,
 * in the painter and where it is looked up.
 */
#include "scenes/EditorPainting.h"

#include <utility>

#include "scenes/BubblePainting.h"
#include "scenes/DigitPainting.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;
using palette::kPlum;
using palette::kPlumDeep;
using palette::kRim;

constexpr float D = 2;  // pixels per canvas unit, for sharp edges on large screens
// Canvases are painted at D pixels per canvas unit, so the density rises with D: 100 * 2 = 200.
// Changing D alone would alter the size of pictures whose pixel sizes are fixed numbers, such as
// the 96-pixel icons.
constexpr float kUiPpu = 100 * D;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);
constexpr Color kCandy = Color::FromRGBA8(255, 96, 160);
constexpr Color kMint = Color::FromRGBA8(72, 200, 120);
constexpr Color kViolet = Color::FromRGBA8(104, 72, 176);
constexpr Color kInk = Color::FromRGBA8(16, 10, 36);
// The slice border in pixels. It must cover the whole rounded corner, or the corner would stretch
// with the plate: the panel's outer corner has radius 22 + 2 and starts 1 pixel in, so it ends at
// 25, inside 28.
constexpr int kPlateBorder = 28;

// Half the canvas size less an inset on each side, the form RoundRect takes. On a 64-pixel canvas
// an inset of 1 gives 31, so the shape runs from 1 to 63.
Vector2 Half(const BoardCanvas& c, float inset) { return {c.width() * 0.5f - inset, c.height() * 0.5f - inset}; }

// The rim is filled first as a whole rounded box and the face is laid over it 3 pixels further in,
// which leaves a 3-pixel frame. The colours may carry their own alpha; where the face is
// translucent, the rim tints it from below.
BoardCanvas PaintPlate(Color top, Color bottom, Color rim, float radius) {
    // Two borders and 8 pixels between them, 64 in all. Only those middle 8 pixels stretch when
    // the sprite is sliced.
    const int side = 2 * kPlateBorder + 8;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 1), radius + 2), WithAlpha(rim, 0.8f));
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 4), radius),
                Paint::Linear({0, 0}, {0, static_cast<float>(side)}, top, bottom));
    return canvas;
}

BoardCanvas PaintButtonFace(Color body) {
    const int side = 2 * kPlateBorder + 8;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 1), 20), Darken(body, 0.5f));
    // The face is inset by 5 and moved up by 3, so it covers 2 to 56 of the height while the dark
    // base covers 1 to 63. That leaves 1 dark pixel above and 7 below, which reads as the button's
    // thickness.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, 3}, Half(canvas, 5), 16),
                Paint::Linear({0, 0}, {0, static_cast<float>(side)}, Lighten(body, 0.28f), Darken(body, 0.08f)));
    // The gloss runs from about 10 to 26 pixels down, within the 28-pixel top border, so it keeps
    // its height on a taller button. Atop keeps it to pixels already painted.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, side * 0.22f}, {side * 0.5f - 12, side * 0.12f}, 8),
                WithAlpha(Color::White(), 0.22f), Blend::Atop);
    return canvas;
}

BoardCanvas PaintField() {
    const int side = 2 * kPlateBorder + 8;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 1), 14), WithAlpha(kRim, 0.45f));
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 4), 11), Paint::Linear({0, 0}, {0, static_cast<float>(side)}, kInk, Darken(kPlumDeep, 0.1f)));
    return canvas;
}

BoardCanvas PaintChipOn() {
    const int side = 2 * kPlateBorder + 8;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    const Shape outer = shapes::RoundRect(c, Half(canvas, 1), 18);
    // Cutting the inner box out of the outer one leaves a 6-pixel gold ring. The middle then gets
    // only a 0.16 tint, so the chip's face and picture stay visible beneath it.
    canvas.Fill(shapes::Subtract(outer, shapes::RoundRect(c, Half(canvas, 7), 12)), kGold);
    canvas.Fill(shapes::RoundRect(c, Half(canvas, 7), 12), WithAlpha(kGold, 0.16f));
    return canvas;
}

BoardCanvas PaintDot() {
    BoardCanvas canvas(static_cast<int>(24 * D), static_cast<int>(24 * D));
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, canvas.width() * 0.5f - 1), Color::White());
    return canvas;
}

BoardCanvas PaintSlot() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, kBubbleRadius - 2), WithAlpha(kViolet, 0.22f));
    canvas.Fill(shapes::Ring(c, kBubbleRadius - 3, 1.5f), WithAlpha(kRim, 0.28f));
    return canvas;
}

BoardCanvas PaintOutline() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Ring(c, kBubbleRadius, 3.5f), kGold);
    canvas.Fill(shapes::Ring(c, kBubbleRadius - 4.5f, 1), WithAlpha(Color::White(), 0.7f));
    return canvas;
}

// Draws the shape twice, first grown by 2 pixels as a dark outline and then at its own size. The
// figure's box starts at 3 and is 28 tall, so the grown outline ends at 33 and stays inside the
// 34-pixel canvas.
BoardCanvas PaintDigit(int figure) {
    // A figure a third of a cell tall, light on the dark sky beside the grid.
    BoardCanvas canvas(24, 34);
    // The counters' figures have no zero: here it is an upright oval, so that 10 does not read as "1o".
    const Vector2 c{3 + 0.31f * 28, 3 + 0.5f * 28};
    const Shape shape = figure != 0 ? DigitShape(figure, {3, 3}, 28)
                                    : shapes::Subtract(shapes::Ellipse(c, 8.2f, 13.2f), shapes::Ellipse(c, 3.2f, 8.2f));
    canvas.Fill(shapes::Grow(shape, 2), WithAlpha(kInk, 0.8f));
    canvas.Fill(shape, WithAlpha(kRim, 0.9f));
    return canvas;
}

// ---- Icons, 96 x 96 pixels (48 canvas units) ----

constexpr int kIcon = 96;

// Three capsules meet at a tip 28 pixels from the centre: two barbs running back at 42 degrees to
// either side of the shaft, and the shaft itself, ending 26 pixels behind the centre. One shape
// therefore serves all four directions by its angle.
Shape Arrow(Vector2 c, float degrees) {
    const Vector2 tip = shapes::Polar(c, 28, degrees);
    const Vector2 left = shapes::Polar(tip, 26, degrees + 180 + 42);
    const Vector2 right = shapes::Polar(tip, 26, degrees + 180 - 42);
    return shapes::Union(shapes::Union(shapes::Capsule(tip, left, 7), shapes::Capsule(tip, right, 7)),
                         shapes::Capsule(tip, shapes::Polar(c, 26, degrees + 180), 7));
}

// Chooses the drawing by name. A name without a branch here returns an empty canvas and no error,
// so a new icon needs a branch as well as an entry in the list of PaintEditorSprites.
BoardCanvas PaintIcon(std::string_view name) {
    BoardCanvas canvas(kIcon, kIcon);
    const Vector2 c = canvas.center();
    const Color ink = Color::White();
    if (name == "Pen") {
        const Vector2 a{22, 74}, b{70, 26};
        canvas.Fill(shapes::Capsule(a + Vector2{6, -6}, b, 11), kGold);
        canvas.Fill(shapes::Polygon({{14, 82}, {20, 60}, {36, 76}}), ink);
        canvas.Fill(shapes::Capsule(b, b + Vector2{6, -6}, 11), kCandy);
    } else if (name == "Bucket") {
        canvas.Fill(shapes::Polygon({{22, 34}, {62, 34}, {56, 80}, {28, 80}}), ink);
        canvas.Fill(shapes::Ellipse({42, 34}, 20, 7), Lighten(kViolet, 0.5f));
        canvas.Fill(shapes::Arc({42, 34}, 20, 3, 200, 340), ink);
        canvas.Fill(shapes::Circle({74, 64}, 9), Color::FromRGBA8(90, 180, 255));
        canvas.Fill(shapes::Polygon({{66, 60}, {74, 44}, {82, 60}}), Color::FromRGBA8(90, 180, 255));
    } else if (name == "Line") {
        canvas.Fill(shapes::Capsule({20, 76}, {76, 20}, 5), ink);
        canvas.Fill(shapes::Circle({20, 76}, 11), kGold);
        canvas.Fill(shapes::Circle({76, 20}, 11), kCandy);
    } else if (name == "Copy") {
        canvas.Fill(shapes::Capsule({26, 70}, {56, 40}, 7), ink);
        canvas.Fill(shapes::RoundRect({64, 32}, {14, 10}, 5, -45), kGold);
        canvas.Fill(shapes::Circle({22, 76}, 8), kCandy);
    } else if (name == "Left" || name == "Right" || name == "Up" || name == "Down") {
        const float degrees = name == "Left" ? 180 : name == "Right" ? 0 : name == "Up" ? 90 : 270;
        canvas.Fill(Arrow(c, degrees), ink);
    } else if (name == "Plus" || name == "Minus" || name == "Clear") {
        // The three marks start from the horizontal bar: Minus keeps it, Plus adds the upright
        // one, and Clear replaces it with two diagonals.
        Shape mark = shapes::Capsule(c - Vector2{24, 0}, c + Vector2{24, 0}, 7);
        if (name == "Plus") mark = shapes::Union(mark, shapes::Capsule(c - Vector2{0, 24}, c + Vector2{0, 24}, 7));
        if (name == "Clear")
            mark = shapes::Union(shapes::Capsule(c - Vector2{20, 20}, c + Vector2{20, 20}, 7),
                                 shapes::Capsule(c + Vector2{-20, 20}, c + Vector2{20, -20}, 7));
        canvas.Fill(mark, ink);
    } else if (name == "Help") {
        canvas.Fill(shapes::Arc(c - Vector2{0, 12}, 18, 7, -60, 180), ink);
        canvas.Fill(shapes::Capsule(c + Vector2{0, 2}, c + Vector2{0, 14}, 7), ink);
        canvas.Fill(shapes::Circle(c + Vector2{0, 30}, 7), ink);
    } else if (name == "Play") {
        canvas.Fill(shapes::Polygon({{30, 18}, {78, 48}, {30, 78}}), ink);
    }
    return canvas;
}

}  // namespace

// Builds the key under which the icon is registered, so Icon("Pen") gives "Editor_Icon_Pen". The
// name is not checked against the painted ones.
std::string EditorSpriteNames::Icon(std::string_view name) { return "Editor_Icon_" + std::string(name); }
std::string EditorSpriteNames::Digit(int figure) { return "Editor_Digit_" + std::to_string(figure); }

std::vector<PaintedSprite> PaintEditorSprites() {
    const float border = static_cast<float>(kPlateBorder);
    std::vector<PaintedSprite> list;
    list.push_back({std::string(EditorSpriteNames::panel), PaintPlate(WithAlpha(kPlum, 0.94f), WithAlpha(kPlumDeep, 0.96f), kRim, 22), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::bar), PaintPlate(Lighten(kPlum, 0.06f), kPlumDeep, kRim, 18), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::button), PaintButtonFace(kViolet), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::buttonGo), PaintButtonFace(kMint), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::buttonTest), PaintButtonFace(kCandy), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::field), PaintField(), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::chip), PaintPlate(Darken(kViolet, 0.35f), Darken(kPlumDeep, 0.2f), Lighten(kViolet, 0.2f), 16), kUiPpu, border});
    list.push_back({std::string(EditorSpriteNames::chipOn), PaintChipOn(), kUiPpu, border});
    // No border is given here, nor for the icons, slot, outline and figures: these pictures are
    // not sliced.
    list.push_back({std::string(EditorSpriteNames::dot), PaintDot(), kUiPpu});
    list.push_back({std::string(EditorSpriteNames::track), PaintField(), kUiPpu, border});
    for (std::string_view icon : {"Pen", "Bucket", "Line", "Copy", "Left", "Right", "Up", "Down", "Plus", "Minus", "Clear", "Help", "Play"})
        list.push_back({EditorSpriteNames::Icon(icon), PaintIcon(icon), kUiPpu});
    list.push_back({std::string(EditorSpriteNames::slot), PaintSlot(), kBoardPixelsPerUnit});
    list.push_back({std::string(EditorSpriteNames::outline), PaintOutline(), kBoardPixelsPerUnit});
    // Includes 0, which the grid's labels need for numbers such as 10. At 100 pixels per unit the
    // 34-pixel canvas stands 0.34 units tall in the world.
    for (int figure = 0; figure <= 9; ++figure)
        list.push_back({EditorSpriteNames::Digit(figure), PaintDigit(figure), 100});
    return list;
}

void RegisterEditorSprites() { RegisterPaintedAtlas(kEditorAtlas); }

}  // namespace scenes
