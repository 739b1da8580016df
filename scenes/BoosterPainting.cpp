/*
 * Paints the booster pictures, picked by number through PaintBooster. Three of them start from the
 * same shaded ball, take their own marks on top and end with the gloss, so the marks seem to lie
 * under the shine. The bomb instead goes straight onto an empty canvas. Later fills cover earlier
 * ones, so the order of the calls is part of the picture.
 */
#include "scenes/BoosterPainting.h"

#include "scenes/BubblePainting.h"
#include "scenes/CoverPainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float R = kBubbleRadius;

// A cell-sized canvas holding a plain ball of the colour, for a booster's marks to go on.
BoardCanvas Ball(Color color) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    PaintSphere(canvas, canvas.center(), R, color);
    return canvas;
}

BoardCanvas PaintRainbowBall() {
    BoardCanvas canvas = Ball(Color::FromRGBA8(250, 250, 255));
    const Vector2 c = canvas.center();
    // Bands of every bubble colour across the ball, bowed like a rainbow.
    const auto& colors = BubbleColors();
    // The bands are rings round a point 1.5 R below the centre, so only their upper arcs cross the
    // ball. Their radii go from 2.1 R down to 1.0 R in steps of 0.22 R, and each is 0.23 R wide,
    // so neighbours overlap by a hair and no gap shows. Atop trims them to the ball.
    const Vector2 bow = c + Vector2{0, R * 1.5f};
    for (std::size_t i = 0; i < colors.size(); ++i)
        canvas.Fill(shapes::Ring(bow, R * (2.1f - 0.22f * static_cast<float>(i)), R * 0.115f), Lighten(colors[i], 0.1f), Blend::Atop);
    // The flat bands hide the ball's shading, so light and shadow are laid over them again, from
    // the same light point and reach that PaintSphere uses.
    canvas.Fill(shapes::Circle(c, R), Paint::Radial(c + Vector2{-0.3f, -0.36f} * R, R * 1.55f,
                                                    {GradientStop{0, WithAlpha(Color::White(), 0.35f)}, GradientStop{0.6f, WithAlpha(Color::White(), 0)},
                                                     GradientStop{1, WithAlpha(Color::Black(), 0.4f)}}),
                Blend::Atop);
    PaintGloss(canvas, c, R);
    return canvas;
}

BoardCanvas PaintLightningBall() {
    BoardCanvas canvas = Ball(Color::FromRGBA8(70, 50, 190));
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, R * 0.7f), Paint::Radial(c, R * 0.7f, Color::FromRGBA8(255, 240, 140, 200), Color::FromRGBA8(255, 200, 60, 0)), Blend::Atop);
    const Shape bolt = shapes::Polygon({c + Vector2{0.12f, -0.78f} * R, c + Vector2{-0.4f, 0.1f} * R, c + Vector2{-0.04f, 0.1f} * R,
                                        c + Vector2{-0.16f, 0.8f} * R, c + Vector2{0.42f, -0.14f} * R, c + Vector2{0.06f, -0.14f} * R});
    // The dark, slightly grown bolt goes first and stays visible as an outline round the bright
    // one.
    canvas.Fill(shapes::Grow(bolt, 2), Color::FromRGBA8(120, 60, 10));
    canvas.Fill(bolt, Paint::Linear(c - Vector2{0, R * 0.8f}, c + Vector2{0, R * 0.8f}, Color::FromRGBA8(255, 255, 210), Color::FromRGBA8(255, 190, 30)));
    PaintGloss(canvas, c, R);
    return canvas;
}

BoardCanvas PaintLaserBall() {
    BoardCanvas canvas = Ball(Color::FromRGBA8(30, 60, 80));
    const Vector2 c = canvas.center();
    // A sight: the laser flies straight along the aim through everything.
    const Color beam = Color::FromRGBA8(255, 70, 90);
    canvas.Fill(shapes::Ring(c, R * 0.55f, 2.2f), Lighten(beam, 0.2f), Blend::Atop);
    // Four ticks run from 0.3 R to 0.82 R and cross the ring at 0.55 R. They start clear of the
    // centre dot, which ends at 0.22 R.
    for (float a : {0.f, 90.f, 180.f, 270.f})
        canvas.Fill(shapes::Capsule(shapes::Polar(c, R * 0.3f, a), shapes::Polar(c, R * 0.82f, a), 2), Lighten(beam, 0.2f), Blend::Atop);
    canvas.Fill(shapes::Circle(c, R * 0.22f), Paint::Radial(c, R * 0.22f, Color::White(), beam));
    PaintGloss(canvas, c, R);
    return canvas;
}

}  // namespace

BoardCanvas PaintBooster(int item) {
    switch (item) {
        case 0: {
            BoardCanvas canvas(kCellPixels, kCellPixels);
            DrawBomb(canvas, canvas.center() + Vector2{-2, 4}, R * 0.78f, Color::FromRGBA8(52, 52, 64));
            return canvas;
        }
        case 1: return PaintRainbowBall();
        case 2: return PaintLightningBall();
        case 3: return PaintLaserBall();
        // An unknown number gives a blank cell, so callers still get a canvas of the usual size.
        default: return BoardCanvas(kCellPixels, kCellPixels);
    }
}

}  // namespace scenes
