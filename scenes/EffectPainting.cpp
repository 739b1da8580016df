/*
 * Paints the pictures for aiming outlines, pops, explosions, the laser, blobs and smoke. Every
 * painter makes its own canvas, stacks fills from back to front and hands the canvas over, so they
 * can be called in any order. The guide dot and the pop pieces keep to white and light greys,
 * which lets a tint show clearly. Soft edges come from gradients that end at zero alpha.
 */
#include "scenes/EffectPainting.h"

#include <cmath>

#include "scenes/BubblePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

using shapes::Polar;

Color White(float alpha) { return WithAlpha(Color::White(), alpha); }

// A soft round glow that fades to nothing at its edge.
void Glow(BoardCanvas& canvas, Vector2 c, float r, Color inner) {
    // The outer stop is the same colour at zero alpha, so the glow fades without drifting towards
    // another hue.
    canvas.Fill(shapes::Circle(c, r), Paint::Radial(c, r, {GradientStop{0, inner}, GradientStop{1, WithAlpha(inner, 0)}}));
}

}  // namespace

BoardCanvas PaintOutLine() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Ring(c, kBubbleRadius - 4, 4), Paint::Radial(c, kBubbleRadius, {GradientStop{0.7f, White(0)}, GradientStop{0.95f, White(0.45f)}}));
    // The dark ring has the same radius as the white one but is 0.8 pixels wider on each side,
    // which keeps the line visible on pale backgrounds. It ends 39.4 pixels from the centre, just
    // inside the cell.
    canvas.Fill(shapes::Ring(c, kBubbleRadius - 1.5f, 2.4f), Color(0.1f, 0.1f, 0.15f, 0.35f));
    canvas.Fill(shapes::Ring(c, kBubbleRadius - 1.5f, 1.6f), Color::White());
    return canvas;
}

BoardCanvas PaintTargetOutLine() {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, kBubbleRadius - 2), White(0.16f));
    for (int i = 0; i < 12; ++i) {
        // Twelve dashes share the circle, 30 degrees apiece: 16 of dash and 14 of gap. The first
        // spans 6 to 22 and the last 336 to 352, so none crosses the full turn.
        const float from = i * 30.f + 6;
        canvas.Fill(shapes::Arc(c, kBubbleRadius - 2.5f, 3.2f, from, from + 16), Color(0.1f, 0.1f, 0.15f, 0.4f));
        canvas.Fill(shapes::Arc(c, kBubbleRadius - 2.5f, 2.2f, from, from + 16), Color::White());
    }
    return canvas;
}

BoardCanvas PaintGuideDot() {
    BoardCanvas canvas(kCellPixels / 4, kCellPixels / 4);
    const Vector2 c = canvas.center();
    // Sizes follow the canvas width of 20, giving a dot of 7.2 pixels radius; only the light
    // point's shift is fixed in pixels.
    canvas.Fill(shapes::Circle(c, canvas.width() * 0.36f), Paint::Radial(c - Vector2{1.5f, 1.5f}, canvas.width() * 0.45f, Color::White(), Color::FromRGBA8(210, 214, 226)));
    return canvas;
}

BoardCanvas PaintPopDrop() {
    BoardCanvas canvas(32, 32);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 11), Paint::Radial(c - Vector2{3, 3}, 15, Color::White(), Color::FromRGBA8(170, 174, 186)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-3.5f, -4.5f}, 4, 2, 35), White(0.95f));
    return canvas;
}

BoardCanvas PaintPopSpark() {
    BoardCanvas canvas(32, 32);
    const Vector2 c = canvas.center();
    Glow(canvas, c, 14, White(0.55f));
    // The rays reach 15 of the 16 pixels to the border, a little beyond the glow under them.
    canvas.Fill(shapes::Star(c, 4, 15, 3), Color::White());
    return canvas;
}

BoardCanvas PaintPopRing() {
    BoardCanvas canvas(128, 128);
    const Vector2 c = canvas.center();
    // The ring spans 46 to 62 pixels. The gradient starts from nothing near 45, peaks near 57 and
    // is gone at 63, so both edges are soft and the ring's own cut hardly shows.
    canvas.Fill(shapes::Ring(c, 54, 8), Paint::Radial(c, 63, {GradientStop{0.72f, White(0)}, GradientStop{0.9f, White(1)}, GradientStop{1, White(0)}}));
    return canvas;
}

BoardCanvas PaintBurst() {
    BoardCanvas canvas(128, 128);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Star(c, 12, 62, 20), Paint::Radial(c, 62, {GradientStop{0, White(1)}, GradientStop{0.5f, White(0.7f)}, GradientStop{1, White(0)}}));
    Glow(canvas, c, 34, White(0.9f));
    // The four-pointed star is turned by 45 degrees, so its long rays lie on the diagonals.
    canvas.Fill(shapes::Star(c, 4, 40, 8, 45), White(0.9f));
    return canvas;
}

BoardCanvas PaintBoom() {
    BoardCanvas canvas(256, 256);
    const Vector2 c = canvas.center();
    // A ring of smoky puffs, then the fireball, then the white-hot core.
    for (int i = 0; i < 10; ++i) {
        // The remainders vary the puffs without random numbers, so the picture comes out the same
        // each time. Distances cycle through 82, 90 and 98 and radii alternate between 30 and 24.
        // The farthest reach is 98 + 30 = 128, exactly the half width of the canvas, where the
        // puff has almost faded out.
        const Vector2 at = Polar(c, 82 + (i % 3) * 8, i * 36.f + 10);
        canvas.Fill(shapes::Circle(at, 30 - (i % 2) * 6), Paint::Radial(at, 32, Color::FromRGBA8(255, 120, 30, 230), Color::FromRGBA8(140, 40, 20, 0)));
    }
    canvas.Fill(shapes::Star(c, 14, 124, 70, 8), Paint::Radial(c, 124, {GradientStop{0, Color::FromRGBA8(255, 250, 210)}, GradientStop{0.45f, Color::FromRGBA8(255, 200, 60, 240)},
                                                                      GradientStop{0.8f, Color::FromRGBA8(250, 100, 20, 180)}, GradientStop{1, Color::FromRGBA8(200, 40, 10, 0)}}));
    Glow(canvas, c, 70, Color::FromRGBA8(255, 255, 240, 255));
    return canvas;
}

BoardCanvas PaintLaser() {
    BoardCanvas canvas(512, 64);
    const Vector2 c = canvas.center();
    // Paints one layer of the beam, `inner` along the middle line and `outer` at the top and
    // bottom edges. The corner radius equals the half height, so the ends are round.
    const auto beam = [&](float half, Color inner, Color outer) {
        canvas.Fill(shapes::RoundRect(c, {254, half}, half), Paint::Linear(c - Vector2{0, half}, c + Vector2{0, half}, {GradientStop{0, outer}, GradientStop{0.5f, inner}, GradientStop{1, outer}}));
    };
    // The layers go from wide to narrow; in the reverse order the broad glow would tint the white
    // core.
    beam(30, Color::FromRGBA8(120, 220, 255, 150), Color::FromRGBA8(80, 160, 255, 0));
    beam(16, Color::FromRGBA8(200, 250, 255, 230), Color::FromRGBA8(120, 220, 255, 40));
    beam(6, Color::White(), Color::FromRGBA8(230, 255, 255, 200));
    // Fade both ends so the beam can be stretched across the board without a hard edge.
    canvas.Fill(shapes::RoundRect({24, c.y}, {24, 32}, 0), Paint::Linear({0, 0}, {48, 0}, Color::White(), White(0)), Blend::Erase);
    // Mirrors the fade of the left end: erasing grows from nothing at x = 464 to complete at 512.
    // Both fades are 48 pixels long and cover the full height, which leaves the 416 pixels between
    // them untouched.
    canvas.Fill(shapes::RoundRect({488, c.y}, {24, 32}, 0), Paint::Linear({464, 0}, {512, 0}, White(0), Color::White()), Blend::Erase);
    return canvas;
}

BoardCanvas PaintGlueBlob() {
    BoardCanvas canvas(64, 64);
    const Vector2 c = canvas.center();
    // The right lobe's centre is 20 pixels from the middle (16 and 12 make a 3-4-5 triangle),
    // right on the main circle's edge, so about half of it sticks out as a bump.
    const Shape blob = shapes::Union(shapes::Circle(c, 20), shapes::Union(shapes::Circle(c + Vector2{16, 12}, 8), shapes::Circle(c + Vector2{-17, 10}, 6)));
    canvas.Fill(shapes::Grow(blob, 1.2f), Color::FromRGBA8(60, 120, 14));
    canvas.Fill(blob, Paint::Radial(c - Vector2{6, 8}, 34, Color::FromRGBA8(220, 255, 140), Color::FromRGBA8(120, 200, 30)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-7, -9}, 7, 3, 30), White(0.9f));
    return canvas;
}

BoardCanvas PaintColorBlob() {
    BoardCanvas canvas(64, 64);
    // Moved down 4 pixels because the tip rises 32 above this point while the round part goes only
    // 17 below it.
    const Vector2 c = canvas.center() + Vector2{0, 4};
    // The base corners at 14.5 and 9 are about 17 from the centre, the circle's radius, so the
    // point joins the round part without a step.
    const Shape drop = shapes::Union(shapes::Circle(c, 17), shapes::Polygon({{c.x, c.y - 32}, {c.x + 14.5f, c.y - 9}, {c.x - 14.5f, c.y - 9}}));
    canvas.Fill(drop, Paint::Radial(c - Vector2{6, 8}, 34, Color::White(), Color::FromRGBA8(160, 164, 176)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-6, -6}, 5, 2.5f, 50), Color::White());
    return canvas;
}

BoardCanvas PaintSmoke() {
    BoardCanvas canvas(64, 64);
    const Vector2 c = canvas.center();
    const Vector2 puffs[] = {{-10, 4}, {8, 6}, {0, -8}, {12, -6}, {-12, -6}};
    // The translucent puffs overlap round the middle, so the smoke is densest there and thins out
    // towards its rim.
    for (Vector2 p : puffs) canvas.Fill(shapes::Circle(c + p, 14), Paint::Radial(c + p, 15, Color::FromRGBA8(240, 240, 246, 170), Color::FromRGBA8(200, 200, 212, 0)));
    return canvas;
}

}  // namespace scenes
