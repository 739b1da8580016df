// The title sky: light falls from the upper right, the air turns from clear blue to a warm rose near the
// ground, and soap bubbles of every size drift up through it, the small ones fainter as if further away.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "scenes/BubblePainting.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using engine::GradientStop;
using engine::Paint;
using namespace engine::Shade;

void PaintSky(BoardCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const Shape everywhere{[](Vector2) { return -1e6f; }, {0, 0, w, h}};
    canvas.Fill(everywhere, Paint::Linear({0, 0}, {0, h},
                                          {GradientStop{0, Color::FromRGBA8(64, 160, 236)}, GradientStop{0.35f, Color::FromRGBA8(120, 200, 246)},
                                           GradientStop{0.68f, Color::FromRGBA8(206, 230, 252)}, GradientStop{0.86f, Color::FromRGBA8(246, 222, 246)},
                                           GradientStop{1, Color::FromRGBA8(255, 204, 226)}}));
    // The sun's glow, off the upper right corner, and a faint second glow low on the left.
    const Vector2 sun{w * 0.86f, h * 0.12f};
    canvas.Fill(shapes::Circle(sun, w * 0.9f), Paint::Radial(sun, w * 0.9f,
                                   {GradientStop{0, WithAlpha(Color::White(), 0.55f)}, GradientStop{0.4f, WithAlpha(Color::White(), 0.18f)},
                                    GradientStop{1, WithAlpha(Color::White(), 0)}}));
    const Vector2 low{w * 0.1f, h * 0.78f};
    canvas.Fill(shapes::Circle(low, w * 0.7f), Paint::Radial(low, w * 0.7f, WithAlpha(Color::FromRGBA8(255, 240, 250), 0.35f), WithAlpha(Color::White(), 0)));
}

// A bank of round clouds: a row of puffs with a flat-ish bottom, shaded lavender underneath.
void PaintCloudBank(BoardCanvas& canvas, float top, float puff, Color body, uint32_t seed) {
    Scatter scatter(seed);
    const float w = static_cast<float>(canvas.width());
    Shape bank = shapes::RoundRect({w / 2, top + puff * 1.6f}, {w / 2 + puff * 2, puff}, puff * 0.6f);
    for (float x = -puff; x < w + puff * 2; x += puff * scatter.Between(1.0f, 1.5f)) {
        const float r = puff * scatter.Between(0.75f, 1.3f);
        bank = shapes::Union(std::move(bank), shapes::Circle({x, top + puff * 1.2f - r * 0.55f}, r));
    }
    bank = Sampled(bank, 12);
    canvas.Fill(shapes::Offset(bank, {0, 10}), WithAlpha(Color::FromRGBA8(180, 150, 220), 0.25f));
    canvas.Fill(bank, Paint::Linear({0, top - puff}, {0, top + puff * 2}, WithAlpha(body, 0.98f), WithAlpha(Mix(body, Color::FromRGBA8(236, 214, 246), 0.7f), 0.98f)));
}

void PaintBubbles(BoardCanvas& canvas) {
    const Color tints[] = {Color::FromRGBA8(190, 230, 255), Color::FromRGBA8(255, 200, 236), Color::FromRGBA8(210, 200, 255),
                           Color::FromRGBA8(200, 255, 236), Color::FromRGBA8(255, 236, 190)};
    Scatter scatter(20240607u);
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // Far bubbles first (small, faint), near ones last (large, clear). Big bubbles keep clear of the
    // middle of the upper half, where the name plate stands.
    const Vector2 plate{w / 2, h / 2 - 150};
    for (int i = 0; i < 46; ++i) {
        const float depth = static_cast<float>(i) / 45.f;
        const float r = 8 + depth * depth * 64 + scatter.Between(0, 8);
        Vector2 c{scatter.Between(-r * 0.3f, w + r * 0.3f), scatter.Between(h * 0.06f, h * 0.9f)};
        for (int tries = 0; tries < 8 && r > 24 && std::fabs(c.x - plate.x) < 300 && std::fabs(c.y - plate.y) < 190; ++tries)
            c = {scatter.Between(-r * 0.3f, w + r * 0.3f), scatter.Between(h * 0.06f, h * 0.9f)};
        const Color tint = tints[static_cast<std::size_t>(i) % std::size(tints)];
        PaintSoapBubble(canvas, c, r, tint, 0.45f + depth * 0.55f);
    }
}

}  // namespace

// A soap bubble: clear in the middle, its skin catching the light at the rim, a window highlight
// at the upper left and a faint rainbow sheen low on the right.
void PaintSoapBubble(BoardCanvas& canvas, Vector2 c, float r, Color tint, float opacity) {
    canvas.Fill(shapes::Circle(c, r),
                Paint::Radial(c, r, {GradientStop{0, WithAlpha(tint, 0.04f * opacity)}, GradientStop{0.7f, WithAlpha(tint, 0.12f * opacity)},
                                     GradientStop{0.93f, WithAlpha(Lighten(tint, 0.5f), 0.42f * opacity)},
                                     GradientStop{1, WithAlpha(Color::White(), 0.7f * opacity)}}));
    canvas.Fill(shapes::Ring(c, r - 0.8f, std::max(0.8f, r * 0.03f)), WithAlpha(Color::White(), 0.55f * opacity));
    canvas.Fill(shapes::Arc(c, r * 0.8f, std::max(1.f, r * 0.05f), 20, 70), WithAlpha(Color::FromRGBA8(255, 210, 250), 0.35f * opacity));
    canvas.Fill(shapes::Arc(c, r * 0.8f, std::max(1.f, r * 0.05f), 200, 250), WithAlpha(Color::FromRGBA8(200, 255, 240), 0.4f * opacity));
    const Vector2 spot = c + Vector2{-0.42f, -0.42f} * r;
    canvas.Fill(shapes::Ellipse(spot, r * 0.26f, r * 0.13f, 45), WithAlpha(Color::White(), 0.85f * opacity));
    canvas.Fill(shapes::Circle(c + Vector2{0.5f, 0.48f} * r, r * 0.07f), WithAlpha(Color::White(), 0.6f * opacity));
}

// A few of the game's own bubbles resting in the clouds, half hidden by the front bank.
void PaintRestingBubbles(BoardCanvas& canvas) {
    struct Resting {
        float x, y, r;
        int color;
    };
    const Resting resting[] = {{64, 1330, 46, 4}, {148, 1352, 38, 1}, {548, 1362, 36, 2}, {626, 1322, 48, 0}, {700, 1366, 34, 5}};
    for (const Resting& b : resting) {
        PaintSphere(canvas, {b.x, b.y}, b.r, BubbleColors()[static_cast<std::size_t>(b.color)]);
        PaintGloss(canvas, {b.x, b.y}, b.r, 1);
    }
}

BoardCanvas PaintTitleBackground() {
    BoardCanvas canvas(kTitleBackgroundWidth, kTitleBackgroundHeight);
    const float h = static_cast<float>(kTitleBackgroundHeight);
    PaintSky(canvas);
    PaintCloudBank(canvas, h * 0.80f, 62, Color::FromRGBA8(255, 244, 252), 7u);
    PaintBubbles(canvas);
    PaintRestingBubbles(canvas);
    PaintCloudBank(canvas, h * 0.87f, 78, Color::White(), 11u);
    return canvas;
}

}  // namespace scenes
