/*
 * Draws the calendar's pictures from simple geometric shapes and returns them as a list of named
 * sprites. Each painter sizes its own canvas, fills it from back to front and hands it over
 * finished; the painters share constants but no state, so their order is free. Canvas y grows
 * downward, so a smaller y lies nearer the top.
 */
#include "scenes/CalendarPainting.h"

#include <array>
#include <string>
#include <utility>

#include "scenes/Palette.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Scales both the pixels in Px and the pixels per unit of the list, so a new value changes the
// sharpness of those pictures and not their size. The frame and the no-picture plate have fixed
// pixel sizes and would change size with it.
constexpr float kDetail = 2;
// In pixels. It must exceed the frame's rounded corners, which end 21 pixels in (2 margin + 7 line
// + 12 inner radius), or slicing would stretch them.
constexpr int kFrameBorder = 28;
constexpr Color kBlue = Color::FromRGBA8(21, 101, 192);
constexpr Color kRose = Color::FromRGBA8(238, 105, 105);

int Px(float units) { return static_cast<int>(units * kDetail); }

BoardCanvas PaintDisc() {
    BoardCanvas canvas(Px(kCalendarDiscSize), Px(kCalendarDiscSize));
    canvas.Fill(shapes::Circle(canvas.center(), canvas.width() * 0.5f - 2), Color::White());
    return canvas;
}

BoardCanvas PaintFrame() {
    BoardCanvas canvas(2 * kFrameBorder + 8, 2 * kFrameBorder + 8);
    const Vector2 c = canvas.center();
    const Vector2 half{canvas.width() * 0.5f - 2, canvas.height() * 0.5f - 2};
    canvas.Fill(shapes::Subtract(shapes::RoundRect(c, half, 18), shapes::RoundRect(c, half - Vector2{7, 7}, 12)), Color::White());
    return canvas;
}

// A chevron on a round plate in the night violet of the bars.
BoardCanvas PaintArrow() {
    BoardCanvas canvas(Px(kCalendarArrowSize), Px(kCalendarArrowSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 3;
    canvas.Fill(shapes::Circle(c, r), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Lighten(palette::kPlum, 0.25f), palette::kPlumDeep));
    const float s = r * 0.34f;
    // Two strokes that share the end at 0.6 s right of the centre, which makes the tip; their
    // round ends close the joint.
    const Shape chevron = shapes::Union(shapes::Capsule(c + Vector2{-s * 0.5f, -s}, c + Vector2{s * 0.6f, 0}, r * 0.1f),
                                        shapes::Capsule(c + Vector2{s * 0.6f, 0}, c + Vector2{-s * 0.5f, s}, r * 0.1f));
    canvas.Fill(chevron, Color::White());
    return canvas;
}

// A board picture's place while it loads: soft lilac with a few pale bubbles.
BoardCanvas PaintNoPicture() {
    BoardCanvas canvas(200, 200);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, {98, 98}, 18), Paint::Linear({0, 0}, {0, 200}, Color::FromRGBA8(236, 228, 250), Color::FromRGBA8(214, 200, 240)));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4 - (row % 2); ++col) {
            // Odd rows hold three bubbles instead of four and start 20 pixels further right: x
            // runs 40 to 160, then 60 to 140, both centred on 100.
            const Vector2 at{40 + col * 40.f + (row % 2) * 20.f, 44 + row * 35.f};
            canvas.Fill(shapes::Circle(at, 16), WithAlpha(Color::White(), 0.75f));
        }
    return canvas;
}

// A page of a wall calendar: two rings over a rose band, a grid of days with one ticked.
BoardCanvas PaintPage() {
    BoardCanvas canvas(Px(kCalendarPageSize), Px(kCalendarPageSize));
    const float s = static_cast<float>(canvas.width());
    const Vector2 c{s * 0.5f, s * 0.54f};
    const Vector2 half{s * 0.4f, s * 0.38f};
    canvas.Fill(shapes::Offset(shapes::RoundRect(c, half, s * 0.07f), {0, s * 0.025f}), WithAlpha(palette::kPlumDeep, 0.45f));
    canvas.Fill(shapes::RoundRect(c, half, s * 0.07f), Color::White());
    // The band is cut by the page's own outline, so its top corners follow the page's rounding; it
    // is 2 pixels wider each side so that the page alone decides the edge.
    canvas.Fill(shapes::Intersect(shapes::RoundRect(c, half, s * 0.07f),
                                  shapes::RoundRect({c.x, c.y - half.y + s * 0.1f}, {half.x + 2, s * 0.1f}, 0)),
                Paint::Linear({0, c.y - half.y}, {0, c.y - half.y + s * 0.2f}, Lighten(kRose, 0.2f), Darken(kRose, 0.1f)));
    for (float x : {c.x - s * 0.2f, c.x + s * 0.2f})
        canvas.Fill(shapes::Capsule({x, c.y - half.y - s * 0.06f}, {x, c.y - half.y + s * 0.05f}, s * 0.03f), palette::kPlumDeep);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // Columns stand at -0.27, -0.09, 0.09 and 0.27 of the side, even about the centre.
            const Vector2 at{c.x - s * 0.27f + col * s * 0.18f, c.y + s * 0.0f + row * s * 0.13f};
            const bool ticked = row == 1 && col == 2;
            canvas.Fill(shapes::Circle(at, s * 0.05f), ticked ? kBlue : Color::FromRGBA8(214, 204, 232));
        }
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintCalendarSprites() {
    constexpr float ppu = 100 * kDetail;
    std::vector<PaintedSprite> list;
    list.push_back({std::string(CalendarSpriteNames::disc), PaintDisc(), ppu});
    list.push_back({std::string(CalendarSpriteNames::frame), PaintFrame(), ppu, static_cast<float>(kFrameBorder)});
    list.push_back({std::string(CalendarSpriteNames::arrow), PaintArrow(), ppu});
    list.push_back({std::string(CalendarSpriteNames::noPicture), PaintNoPicture(), ppu});
    list.push_back({std::string(CalendarSpriteNames::page), PaintPage(), ppu});
    return list;
}

void RegisterCalendarSprites() { RegisterPaintedAtlas(kCalendarAtlas); }

}  // namespace scenes
