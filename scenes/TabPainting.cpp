/*
 * Paints the pictures of the tab screens in code, by filling shapes from back to front on a canvas
 * of twice the picture's size in units. Each painter returns a finished canvas, and
 * PaintTabSprites pairs the canvases with their sprite names, pixel density and slice borders. The
 * footer icons share Glyph for their outlined look, while the settings icons start from Badge and
 * add white marks. Lengths written as a fraction of the canvas follow a change of size or detail;
 * bare numbers such as a 4 are pixels and do not. The y axis points down, so smaller values lie
 * higher.
 */
#include "scenes/TabPainting.h"

#include <cmath>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float D = kTabDetail;
// The bars' and popups' tones, and the icons' own.
using palette::kPlum;
using palette::kPlumDeep;
using palette::kRim;
using palette::kCandy;
using palette::kGold;
using palette::kMint;
constexpr Color kSky = Color::FromRGBA8(90, 170, 255);
constexpr Color kCream = Color::FromRGBA8(255, 244, 230);
constexpr Color kViolet = Color::FromRGBA8(150, 110, 230);

// Turns units into whole pixels, dropping a fraction: 64 units at a detail of 2 give 128 pixels.
int Px(float units) { return static_cast<int>(units * D); }

// Both ends sit at x 0, so the colour changes with y alone and the shape's horizontal place does
// not matter.
Paint Vertical(float top, float bottom, Color a, Color b) { return Paint::Linear({0, top}, {0, bottom}, a, b); }

// A glyph of the icons: a deep plum outline, the body in its gradient, and a soft gloss on its top half.
void Glyph(BoardCanvas& canvas, const Shape& shape, Color tone, float outline = 4) {
    // The bounds are those of the shape before it grows, so the gradient spends its whole range on
    // the body and none under the outline.
    const engine::Rect b = shape.bounds;
    // The grown shape goes first; the body then covers its middle and leaves a plum band as wide
    // as `outline`, in pixels.
    canvas.Fill(shapes::Grow(shape, outline), kPlumDeep);
    canvas.Fill(shape, Vertical(b.y, b.y + b.height, Lighten(tone, 0.35f), Darken(tone, 0.1f)));
}

// ---- Footer icons, 64 units square ----

BoardCanvas PaintHome() {
    BoardCanvas canvas(Px(kTabIconSize), Px(kTabIconSize));
    const float s = static_cast<float>(canvas.width());
    const Shape roof = shapes::Polygon({{s * 0.5f, s * 0.12f}, {s * 0.93f, s * 0.5f}, {s * 0.07f, s * 0.5f}});
    const Shape body = shapes::RoundRect({s * 0.5f, s * 0.66f}, {s * 0.3f, s * 0.22f}, s * 0.05f);
    const Shape chimney = shapes::RoundRect({s * 0.74f, s * 0.26f}, {s * 0.06f, s * 0.1f}, s * 0.02f);
    // Back to front: the roof comes last because it must hide the foot of the chimney and the top
    // of the body, which starts at 0.44 of the height while the roof reaches down to 0.5.
    Glyph(canvas, chimney, kCandy);
    Glyph(canvas, body, kCream);
    Glyph(canvas, roof, kCandy);
    // The door ends level with the body: 0.74 + 0.14 and 0.66 + 0.22 both give 0.88 of the height.
    canvas.Fill(shapes::RoundRect({s * 0.5f, s * 0.74f}, {s * 0.09f, s * 0.14f}, s * 0.06f), kPlum);
    canvas.Fill(shapes::Circle({s * 0.5f, s * 0.36f}, s * 0.07f), kGold);
    return canvas;
}

BoardCanvas PaintCalendar() {
    BoardCanvas canvas(Px(kTabIconSize), Px(kTabIconSize));
    const float s = static_cast<float>(canvas.width());
    // The page's centre lies below the middle to leave room for the binding rings: the page runs
    // from 0.22 to 0.9 of the height.
    const Vector2 c{s * 0.5f, s * 0.56f};
    Glyph(canvas, shapes::RoundRect(c, {s * 0.38f, s * 0.34f}, s * 0.08f), kCream);
    // The header band starts at the page's top edge, 0.32 - 0.1 = 0.22, and is 2 pixels narrower
    // on each side. Atop keeps it to what is already painted, so its tighter corners cannot spill
    // past the page's outline.
    canvas.Fill(shapes::RoundRect({c.x, s * 0.32f}, {s * 0.38f - 2, s * 0.1f}, s * 0.06f), Vertical(0, s * 0.4f, Lighten(kCandy, 0.2f), kCandy),
                Blend::Atop);
    // The rings stand at 0.34 and 0.66 of the width, evenly about the middle, and are painted
    // after the header so that they lie over it.
    for (int i = 0; i < 2; ++i) {
        const float x = s * (0.34f + 0.32f * static_cast<float>(i));
        canvas.Fill(shapes::Capsule({x, s * 0.14f}, {x, s * 0.3f}, s * 0.05f), kPlumDeep);
        // A thinner, shorter capsule inside the dark one leaves the dark one showing as an
        // outline.
        canvas.Fill(shapes::Capsule({x, s * 0.16f}, {x, s * 0.28f}, s * 0.025f), kRim);
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns fall at 0.3, 0.5 and 0.7 of the width, rows at 0.56 and 0.73 of the height,
            // all below the header, which ends at 0.42.
            const Vector2 at{s * (0.3f + 0.2f * static_cast<float>(col)), s * (0.56f + 0.17f * static_cast<float>(row))};
            // The marked day is the middle one of the lower row.
            const bool today = row == 1 && col == 1;
            canvas.Fill(shapes::RoundRect(at, {s * 0.06f, s * 0.05f}, s * 0.02f), today ? kCandy : WithAlpha(kPlum, 0.55f));
        }
    return canvas;
}

BoardCanvas PaintCollection() {
    BoardCanvas canvas(Px(kTabIconSize), Px(kTabIconSize));
    const float s = static_cast<float>(canvas.width());
    // Two pictures of the collection, the front one tilted over the back one.
    Glyph(canvas, shapes::RoundRect({s * 0.42f, s * 0.44f}, {s * 0.28f, s * 0.24f}, s * 0.05f, -10), kSky);
    // The frame and its inner picture share this centre and the tilt of 8, so the cream border
    // keeps an even width; change them together.
    const Vector2 c{s * 0.56f, s * 0.58f};
    const Shape front = shapes::RoundRect(c, {s * 0.3f, s * 0.25f}, s * 0.05f, 8);
    Glyph(canvas, front, kCream);
    const Shape inner = shapes::RoundRect(c, {s * 0.23f, s * 0.18f}, s * 0.03f, 8);
    canvas.Fill(inner, Vertical(c.y - s * 0.18f, c.y + s * 0.18f, Lighten(kSky, 0.3f), kSky));
    // The circle's top is 0.04 of the size below the centre and its bottom would run past the
    // canvas, so the intersection cuts it down to a hill within the tilted picture.
    const Shape hill = shapes::Intersect(shapes::Circle({c.x - s * 0.06f, c.y + s * 0.3f}, s * 0.26f), inner);
    canvas.Fill(hill, kMint);
    canvas.Fill(shapes::Circle({c.x + s * 0.12f, c.y - s * 0.07f}, s * 0.055f), kGold);
    return canvas;
}

BoardCanvas PaintEvent() {
    BoardCanvas canvas(Px(kTabIconSize), Px(kTabIconSize));
    const float s = static_cast<float>(canvas.width());
    const Vector2 c{s * 0.5f, s * 0.45f};
    // The ribbon's two tails hang below a gold star.
    for (int side = -1; side <= 1; side += 2) {
        // The side of -1 or 1 puts the tails at 0.36 and 0.64 of the width.
        const float x = c.x + static_cast<float>(side) * s * 0.14f;
        // The fourth point is higher than its neighbours, 0.86 against 0.94, which cuts the notch
        // into the tail's end.
        const Shape tail = shapes::Polygon({{x - s * 0.08f, s * 0.6f}, {x + s * 0.08f, s * 0.6f}, {x + s * 0.08f, s * 0.94f},
                                            {x, s * 0.86f}, {x - s * 0.08f, s * 0.94f}});
        Glyph(canvas, tail, kCandy, 3);
    }
    // Painted after the tails, so it covers their upper ends and they seem to come from behind it.
    const Shape star = shapes::Star(c, 5, s * 0.4f, s * 0.2f);
    Glyph(canvas, star, kGold);
    canvas.Fill(shapes::Star(c, 5, s * 0.16f, s * 0.08f), WithAlpha(Color::White(), 0.7f));
    return canvas;
}

Shape Gear(Vector2 c, float radius, int teeth) {
    // The disc reaches 0.74 of the radius and the teeth span 0.6 to 1.0, so each tooth overlaps
    // the disc and no gap opens at its root.
    Shape gear = shapes::Circle(c, radius * 0.74f);
    for (int i = 0; i < teeth; ++i) {
        // The teeth share the full turn evenly: 8 teeth stand 45 degrees apart.
        const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(teeth);
        const Vector2 at = shapes::Polar(c, radius * 0.8f, degrees);
        // The tooth's longer side is its x side; turning it by the negated angle keeps that side
        // pointing away from the centre all the way round.
        gear = shapes::Union(gear, shapes::RoundRect(at, {radius * 0.2f, radius * 0.16f}, radius * 0.06f, -degrees));
    }
    // The hole is taken from the finished union, so it goes through whatever was joined before.
    return shapes::Subtract(gear, shapes::Circle(c, radius * 0.3f));
}

BoardCanvas PaintSettingsIcon() {
    BoardCanvas canvas(Px(kTabIconSize), Px(kTabIconSize));
    const float s = static_cast<float>(canvas.width());
    const Vector2 c = canvas.center();
    // The gear's radius is 0.42 * 128, about 54 pixels; with the 4 pixel outline it comes to about
    // 58 and still fits the 64 from centre to edge.
    Glyph(canvas, Sampled(Gear(c, s * 0.42f, 8), 8), kViolet);
    // The light ring lies on the solid part of the gear, between the hole's edge at about 0.13 of
    // the size and the disc's edge at about 0.31.
    canvas.Fill(shapes::Ring(c, s * 0.2f, s * 0.03f), WithAlpha(Color::White(), 0.45f));
    return canvas;
}

// The chosen tab stands on a raised candy bubble with the bars' light rim.
BoardCanvas PaintTabSelected() {
    BoardCanvas canvas(Px(kTabSelectedSize.x), Px(kTabSelectedSize.y));
    const Vector2 c = canvas.center();
    // The 8 pixels kept free on each side hold the rim, which reaches 3 pixels beyond the plate.
    const Vector2 half{canvas.width() * 0.5f - 8, canvas.height() * 0.5f - 8};
    // A corner ends 8 + 34 = 42 pixels from the canvas edge, within the slice border of 56 given
    // in PaintTabSprites, so stretching does not distort it. A larger radius needs a larger
    // border.
    const Shape plate = shapes::RoundRect(c, half, 34);
    // The glow, the rim and the plate are filled in this order, each covering the middle of the
    // one before.
    canvas.Fill(Softened(shapes::Grow(plate, 4), 10), WithAlpha(kCandy, 0.55f));
    canvas.Fill(shapes::Grow(plate, 3), kRim);
    canvas.Fill(plate, Paint::Linear({0, c.y - half.y}, {0, c.y + half.y}, Color::FromRGBA8(120, 80, 200), kPlum));
    // The corner radius equals half the gloss's height, which makes its ends round.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, half.y * 0.55f}, {half.x - 20, half.y * 0.3f}, half.y * 0.3f),
                WithAlpha(Color::White(), 0.16f), Blend::Atop);
    return canvas;
}

// ---- Buttons and switches ----

BoardCanvas PaintBack() {
    BoardCanvas canvas(Px(kTabBackSize), Px(kTabBackSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    // A radius 6 pixels smaller leaves the white disc showing as a rim.
    canvas.Fill(shapes::Circle(c, r - 6), Paint::Linear({0, 0}, {0, 2 * r}, Lighten(kCandy, 0.2f), Darken(kCandy, 0.25f)));
    const float arm = r * 0.36f;
    // The tip is set left of the centre and the shaft runs 1.1 arms to the right, so the arrow as
    // a whole sits near the middle.
    const Vector2 tip = c - Vector2{arm * 0.9f, 0};
    // Two strokes rise and fall at 45 degrees from the tip and a third makes the shaft; as one
    // union they are filled in a single pass.
    canvas.Fill(shapes::Union(shapes::Union(shapes::Capsule(tip, tip + Vector2{arm, -arm}, 7), shapes::Capsule(tip, tip + Vector2{arm, arm}, 7)),
                              shapes::Capsule(tip, c + Vector2{arm * 1.1f, 0}, 7)),
                Color::White());
    return canvas;
}

BoardCanvas PaintSwitch(bool on) {
    BoardCanvas canvas(Px(kSwitchSize.x), Px(kSwitchSize.y));
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // On the 224 by 116 canvas this gives 55, which keeps the track 3 pixels from the edges.
    const float r = h * 0.5f - 3;
    // The ends of the track are also the knob's two resting places, here x 58 and x 166. Both
    // states share them, so swapping the sprites moves the knob and leaves the track in place.
    const Vector2 a{r + 3, h * 0.5f}, b{w - r - 3, h * 0.5f};
    const Color track = on ? kMint : Color::FromRGBA8(96, 80, 130);
    canvas.Fill(shapes::Capsule(a, b, r), Darken(track, 0.5f));
    // Darker at the top and lighter at the bottom, the reverse of the buttons, so the track looks
    // sunk in.
    canvas.Fill(shapes::Capsule(a, b, r - 4), Vertical(0, h, Darken(track, 0.15f), Lighten(track, 0.15f)));
    const Vector2 knob = on ? b : a;
    // The shadow lies 3 pixels lower and must be filled before the knob, which covers most of it.
    canvas.Fill(Softened(shapes::Circle(knob + Vector2{0, 3}, r - 5), 6), WithAlpha(kPlumDeep, 0.5f));
    canvas.Fill(shapes::Circle(knob, r - 6), Vertical(knob.y - r, knob.y + r, Color::White(), Color::FromRGBA8(230, 220, 245)));
    return canvas;
}

// A row plate: small enough to be stretched to every row and card, its corners kept.
BoardCanvas PaintRow(Color top, Color bottom, Color rim) {
    // Two borders and a middle of 12 pixels that stretches: 2 * 36 + 12 = 84. The size is in
    // pixels already and does not go through Px.
    const int side = 2 * kRowBorder + 12;
    BoardCanvas canvas(side, side);
    const Vector2 c = canvas.center();
    const Vector2 half{side * 0.5f - 3, side * 0.5f - 3};
    // The outer corner ends 2 + 30 = 32 pixels from the edge and the inner one below 6 + 26 = 32,
    // both within the 36 that slicing keeps. Raise kRowBorder before making the corners rounder.
    canvas.Fill(shapes::RoundRect(c, half + Vector2{1, 1}, 30), rim);
    canvas.Fill(shapes::RoundRect(c, half - Vector2{3, 3}, 26), Vertical(0, static_cast<float>(side), top, bottom));
    return canvas;
}

BoardCanvas PaintTick() {
    BoardCanvas canvas(Px(kTickSize), Px(kTickSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 4), Vertical(0, 2 * r, Lighten(kMint, 0.2f), Darken(kMint, 0.2f)));
    // The tick's two strokes meet here, left of and below the centre; the left one is short, the
    // right one longer and higher.
    const Vector2 knee = c + Vector2{-r * 0.12f, r * 0.32f};
    canvas.Fill(shapes::Union(shapes::Capsule(knee, c + Vector2{-r * 0.45f, 0}, 5), shapes::Capsule(knee, c + Vector2{r * 0.45f, -r * 0.38f}, 5)),
                Color::White());
    return canvas;
}

// ---- The settings rows' icons, 56 units square, each on a round badge of its own tone ----

BoardCanvas Badge(Color tone) {
    // Returned by value, so each icon gets a canvas of its own to paint its marks on. The tone's
    // disc is 4 pixels smaller than the white one, which leaves the rim.
    BoardCanvas canvas(Px(kRowIconSize), Px(kRowIconSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 2;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 4), Vertical(0, 2 * r, Lighten(tone, 0.25f), Darken(tone, 0.2f)));
    return canvas;
}

BoardCanvas PaintSoundIcon() {
    BoardCanvas canvas = Badge(kCandy);
    const float s = static_cast<float>(canvas.width());
    const Shape speaker = shapes::Union(shapes::RoundRect({s * 0.32f, s * 0.5f}, {s * 0.08f, s * 0.1f}, 2),
                                        shapes::Polygon({{s * 0.3f, s * 0.4f}, {s * 0.5f, s * 0.24f}, {s * 0.5f, s * 0.76f}, {s * 0.3f, s * 0.6f}}));
    canvas.Fill(speaker, Color::White());
    // Both sound waves are centred on the middle of the speaker's wide edge, so they spread from
    // it evenly to the right.
    canvas.Fill(shapes::Arc({s * 0.5f, s * 0.5f}, s * 0.14f, s * 0.035f, -45, 45), Color::White());
    canvas.Fill(shapes::Arc({s * 0.5f, s * 0.5f}, s * 0.24f, s * 0.035f, -50, 50), Color::White());
    return canvas;
}

BoardCanvas PaintVibrationIcon() {
    BoardCanvas canvas = Badge(kSky);
    const float s = static_cast<float>(canvas.width());
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, {s * 0.13f, s * 0.22f}, s * 0.05f), Color::White());
    // Filled in nearly the badge's tone, the screen looks like an opening in the white phone.
    canvas.Fill(shapes::RoundRect(c - Vector2{0, s * 0.02f}, {s * 0.08f, s * 0.14f}, s * 0.02f), Darken(kSky, 0.1f));
    for (int side = -1; side <= 1; side += 2) {
        const float x = c.x + static_cast<float>(side) * s * 0.24f;
        // The sign follows the side, so the two zigzags mirror each other and bend away from the
        // phone.
        const float dx = static_cast<float>(side) * s * 0.04f;
        canvas.Fill(shapes::Union(shapes::Capsule({x, s * 0.36f}, {x + dx, s * 0.44f}, 2.5f),
                                  shapes::Union(shapes::Capsule({x + dx, s * 0.44f}, {x, s * 0.52f}, 2.5f),
                                                shapes::Capsule({x, s * 0.52f}, {x + dx, s * 0.6f}, 2.5f))),
                    Color::White());
    }
    return canvas;
}

BoardCanvas PaintNotificationIcon() {
    BoardCanvas canvas = Badge(Color::FromRGBA8(255, 170, 40));
    const float s = static_cast<float>(canvas.width());
    // The dome is 2 * 0.16 = 0.32 wide at its centre, exactly the width of the polygon's top from
    // 0.34 to 0.66, so the sides join without a step.
    const Shape bell = shapes::Union(shapes::Circle({s * 0.5f, s * 0.42f}, s * 0.16f),
                                     shapes::Polygon({{s * 0.34f, s * 0.42f}, {s * 0.66f, s * 0.42f}, {s * 0.74f, s * 0.66f}, {s * 0.26f, s * 0.66f}}));
    canvas.Fill(bell, Color::White());
    canvas.Fill(shapes::Circle({s * 0.5f, s * 0.72f}, s * 0.06f), Color::White());
    canvas.Fill(shapes::Circle({s * 0.5f, s * 0.24f}, s * 0.035f), Color::White());
    return canvas;
}

BoardCanvas PaintLanguageIcon() {
    BoardCanvas canvas = Badge(kMint);
    const float s = static_cast<float>(canvas.width());
    const Vector2 c = canvas.center();
    const float r = s * 0.26f;
    const float w = s * 0.028f;
    canvas.Fill(shapes::Ring(c, r, w), Color::White());
    // An ellipse smaller by `w` taken from one larger by `w` leaves an outline about as thick as
    // the other lines of the globe.
    canvas.Fill(shapes::Subtract(shapes::Ellipse(c, r * 0.45f + w, r + w), shapes::Ellipse(c, r * 0.45f - w, r - w)), Color::White());
    canvas.Fill(shapes::Capsule(c - Vector2{r, 0}, c + Vector2{r, 0}, w), Color::White());
    // The slanted lines end about 0.99 of the radius from the centre, so their ends merge into the
    // ring.
    canvas.Fill(shapes::Capsule(c - Vector2{r * 0.85f, r * 0.5f}, c + Vector2{r * 0.85f, -r * 0.5f}, w), Color::White());
    canvas.Fill(shapes::Capsule(c - Vector2{r * 0.85f, -r * 0.5f}, c + Vector2{r * 0.85f, r * 0.5f}, w), Color::White());
    return canvas;
}

BoardCanvas PaintHelpIcon() {
    BoardCanvas canvas = Badge(kViolet);
    const float s = static_cast<float>(canvas.width());
    const Vector2 c{s * 0.5f, s * 0.4f};
    const float w = s * 0.045f;
    canvas.Fill(shapes::Arc(c, s * 0.12f, w, -90, 180), Color::White());
    // The stem starts on the arc's circle, straight below its centre, to continue the hook.
    canvas.Fill(shapes::Capsule(c + Vector2{0, s * 0.12f}, c + Vector2{0, s * 0.2f}, w), Color::White());
    // The stem's round end reaches 0.645 of the height and the dot starts at 0.666, which leaves a
    // gap of about 2 pixels; thicker strokes would close it.
    canvas.Fill(shapes::Circle({s * 0.5f, s * 0.72f}, w * 1.2f), Color::White());
    return canvas;
}

BoardCanvas PaintContactIcon() {
    BoardCanvas canvas = Badge(Color::FromRGBA8(70, 190, 210));
    const float s = static_cast<float>(canvas.width());
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::RoundRect(c, {s * 0.24f, s * 0.17f}, s * 0.04f), Color::White());
    const float w = s * 0.03f;
    // The flap's folds repeat the tone given to Badge above, so they read as cut into the white
    // envelope; change both together.
    canvas.Fill(shapes::Union(shapes::Capsule(c + Vector2{-s * 0.2f, -s * 0.12f}, c + Vector2{0, s * 0.03f}, w),
                              shapes::Capsule(c + Vector2{s * 0.2f, -s * 0.12f}, c + Vector2{0, s * 0.03f}, w)),
                Color::FromRGBA8(70, 190, 210));
    return canvas;
}

BoardCanvas PaintPrivacyIcon() {
    BoardCanvas canvas = Badge(Color::FromRGBA8(120, 130, 240));
    const float s = static_cast<float>(canvas.width());
    const Shape shield = shapes::Polygon({{s * 0.5f, s * 0.2f}, {s * 0.74f, s * 0.3f}, {s * 0.7f, s * 0.56f}, {s * 0.5f, s * 0.8f},
                                          {s * 0.3f, s * 0.56f}, {s * 0.26f, s * 0.3f}});
    canvas.Fill(shield, Color::White());
    const Vector2 knee{s * 0.47f, s * 0.58f};
    // The tick repeats the badge's tone too, and its stroke width is in pixels.
    canvas.Fill(shapes::Union(shapes::Capsule(knee, {s * 0.38f, s * 0.49f}, 3.5f), shapes::Capsule(knee, {s * 0.62f, s * 0.38f}, 3.5f)),
                Color::FromRGBA8(120, 130, 240));
    return canvas;
}

BoardCanvas PaintMoreGamesIcon() {
    BoardCanvas canvas = Badge(kGold);
    const float s = static_cast<float>(canvas.width());
    // Four bubbles of the board's colours, as a little cluster.
    const Color tones[4] = {Color::FromRGBA8(240, 60, 80), Color::FromRGBA8(60, 140, 255), Color::FromRGBA8(70, 200, 90),
                            Color::FromRGBA8(200, 80, 220)};
    // The centres are 0.24 of the size apart, twice the radius of 0.12, so neighbouring bubbles
    // just touch.
    const Vector2 at[4] = {{s * 0.38f, s * 0.38f}, {s * 0.62f, s * 0.38f}, {s * 0.38f, s * 0.62f}, {s * 0.62f, s * 0.62f}};
    for (int i = 0; i < 4; ++i) {
        canvas.Fill(shapes::Circle(at[i], s * 0.12f), Color::White());
        // The light spot is moved up and to the left of the bubble's centre to make it look round.
        canvas.Fill(shapes::Circle(at[i], s * 0.095f), Paint::Radial(at[i] - Vector2{s * 0.03f, s * 0.03f}, s * 0.13f, Lighten(tones[i], 0.4f), tones[i]));
    }
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintTabSprites() {
    // The density grows with the detail, so the doubled pixels do not double the shown size: 128
    // pixels at 200 measure the same as 64 at 100.
    constexpr float ppu = 100 * D;
    const auto border = static_cast<float>(kRowBorder);
    std::vector<PaintedSprite> list;
    // The order must match TabSpriteNames::tabIcon, since the loop below pairs picture and name by
    // index; a new tab needs an entry in both.
    const BoardCanvas icons[5] = {PaintHome(), PaintCalendar(), PaintCollection(), PaintEvent(), PaintSettingsIcon()};
    for (std::size_t i = 0; i < TabSpriteNames::tabIcon.size(); ++i) list.push_back({std::string(TabSpriteNames::tabIcon[i]), icons[i], ppu});
    // Sliced: the chosen tab's plate takes the tab's width on every screen.
    list.push_back({std::string(TabSpriteNames::tabSelected), PaintTabSelected(), ppu, 56});
    list.push_back({std::string(TabSpriteNames::back), PaintBack(), ppu});
    list.push_back({std::string(TabSpriteNames::switchOff), PaintSwitch(false), ppu});
    list.push_back({std::string(TabSpriteNames::switchOn), PaintSwitch(true), ppu});
    // The last value is the slice border in pixels, the same constant PaintRow sizes its canvas
    // by, so the stretching middle remains whatever its value.
    list.push_back({std::string(TabSpriteNames::row), PaintRow(Color::FromRGBA8(92, 60, 150), kPlum, WithAlpha(kRim, 0.7f)), ppu, border});
    list.push_back({std::string(TabSpriteNames::rowChosen), PaintRow(Lighten(kGold, 0.2f), Color::FromRGBA8(240, 150, 30), Color::White()), ppu, border});
    list.push_back({std::string(TabSpriteNames::card), PaintRow(Color::FromRGBA8(84, 54, 140), kPlumDeep, kRim), ppu, border});
    list.push_back({std::string(TabSpriteNames::tick), PaintTick(), ppu});
    list.push_back({std::string(TabSpriteNames::sound), PaintSoundIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::vibration), PaintVibrationIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::notification), PaintNotificationIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::language), PaintLanguageIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::help), PaintHelpIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::contact), PaintContactIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::privacy), PaintPrivacyIcon(), ppu});
    list.push_back({std::string(TabSpriteNames::moreGames), PaintMoreGamesIcon(), ppu});
    return list;
}

// Hands over the atlas name alone; no picture is painted in this function itself.
void RegisterTabSprites() { RegisterPaintedAtlas(kTabAtlas); }

}  // namespace scenes
