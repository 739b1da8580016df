// The level backgrounds: a night-blue sky (the scene's own), a plum sunset over dark hills, the deep sea
// with its light shafts, a northern sky with the aurora, and a berry dusk full of soft lights. Each keeps
// its middle calm and dark, where the board stands, and lets its colour show at the edges and between the
// bubbles.
#include "scenes/BackgroundPainting.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "scenes/PaintedAtlases.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using engine::GradientStop;
using engine::Paint;
using namespace engine::Shade;

constexpr int kWidth = kTitleBackgroundWidth;
constexpr int kHeight = kTitleBackgroundHeight;
// Float copies of the size for the geometry below, where positions are mostly fractions of it: at
// 720 x 1600, kH * 0.14f is 224.
constexpr float kW = static_cast<float>(kWidth);
constexpr float kH = static_cast<float>(kHeight);

void Sky(BoardCanvas& canvas, std::vector<GradientStop> stops) {
    // A distance far below zero at every point counts as deep inside, so the edge ramp never shows
    // and the canvas is covered up to its border.
    const Shape everywhere{[](Vector2) { return -1e6f; }, {0, 0, kW, kH}};
    canvas.Fill(everywhere, Paint::Linear({0, 0}, {0, kH}, std::move(stops)));
}

// The colour fades to zero alpha exactly at the circle's radius, so the glow has no visible rim.
void Glow(BoardCanvas& canvas, Vector2 at, float radius, Color color, float strength) {
    canvas.Fill(shapes::Circle(at, radius), Paint::Radial(at, radius, WithAlpha(color, strength), WithAlpha(color, 0)));
}

// Soap bubbles rising through the picture, the far ones small and faint.
void RisingBubbles(BoardCanvas& canvas, uint32_t seed, int count, const std::vector<Color>& tints, float strength) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Depth runs from 0 to just under 1, and squaring it keeps most bubbles small. With a
        // count of 16 the first has a radius of 6 to 12, the last (depth 0.9375) about 36 to 42.
        // Larger ones come later and so lie over the smaller.
        const float depth = static_cast<float>(i) / static_cast<float>(count);
        const float r = 6 + depth * depth * 34 + scatter.Between(0, 6);
        const Vector2 c{scatter.Between(0, kW), scatter.Between(kH * 0.04f, kH * 0.96f)};
        // The tints are used in turn, so the list must not be empty. Strength grows from 35% of
        // the given value for the farthest bubble towards the whole of it.
        PaintSoapBubble(canvas, c, r, tints[static_cast<std::size_t>(i) % tints.size()], strength * (0.35f + depth * 0.65f));
    }
}

// `lowest` is a fraction of the height: 0.6 keeps the stars' centres in the upper 960 of 1600
// pixels.
void Stars(BoardCanvas& canvas, uint32_t seed, int count, float lowest) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const Vector2 c{scatter.Between(0, kW), scatter.Between(0, kH * lowest)};
        const float r = scatter.Between(0.8f, 2.2f);
        // A faint halo three times the star's radius goes under the solid core painted next.
        canvas.Fill(shapes::Circle(c, r * 3), Paint::Radial(c, r * 3, WithAlpha(Color::White(), 0.5f), WithAlpha(Color::White(), 0)));
        canvas.Fill(shapes::Circle(c, r), WithAlpha(Color::White(), scatter.Between(0.5f, 0.9f)));
    }
}

// A bank of rounded hills across the bottom, from `top` down.
void Hills(BoardCanvas& canvas, float top, float bump, Color color, uint32_t seed) {
    Scatter scatter(seed);
    // The slab's top edge lies at `top`, while its other sides run past the canvas so that their
    // rounded corners stay out of sight. For top 1408 and bump 70 it spans 1408 to 1740 in height
    // and -140 to 860 in width.
    Shape bank = shapes::RoundRect({kW / 2, top + (kH - top) / 2 + bump}, {kW / 2 + bump * 2, (kH - top) / 2 + bump}, 4);
    // Circles along the top edge make the hills. Each centre lies 0.6 to 1.3 bumps below `top` and
    // each radius is 1.0 to 1.6 bumps, so a crest reaches at most one bump above `top`, and a low
    // one disappears in the slab. Joining them into one shape before the fill leaves no seams
    // between them.
    for (float x = -bump; x < kW + bump * 2; x += bump * scatter.Between(1.2f, 1.8f))
        bank = shapes::Union(std::move(bank), shapes::Circle({x, top + bump * scatter.Between(0.6f, 1.3f)}, bump * scatter.Between(1.0f, 1.6f)));
    canvas.Fill(Sampled(bank, 8), color);
}

BoardCanvas PaintNightSky() {
    BoardCanvas canvas(kWidth, kHeight);
    Sky(canvas, {GradientStop{0, Color::FromRGBA8(14, 16, 44)}, GradientStop{0.45f, Color::FromRGBA8(30, 36, 68)},
                 GradientStop{1, Color::FromRGBA8(40, 30, 76)}});
    Glow(canvas, {kW * 0.8f, kH * 0.14f}, kW * 0.7f, Color::FromRGBA8(120, 110, 220), 0.22f);
    // The stars go on before the bubbles, which therefore float in front of them.
    Stars(canvas, 31u, 60, 0.6f);
    RisingBubbles(canvas, 41u, 16, {Color::FromRGBA8(150, 170, 255), Color::FromRGBA8(200, 160, 255)}, 0.45f);
    return canvas;
}

BoardCanvas PaintSunset() {
    BoardCanvas canvas(kWidth, kHeight);
    Sky(canvas, {GradientStop{0, Color::FromRGBA8(40, 14, 58)}, GradientStop{0.45f, Color::FromRGBA8(104, 30, 88)},
                 GradientStop{0.78f, Color::FromRGBA8(210, 84, 84)}, GradientStop{1, Color::FromRGBA8(252, 160, 96)}});
    Glow(canvas, {kW * 0.5f, kH * 0.86f}, kW * 0.75f, Color::FromRGBA8(255, 210, 120), 0.6f);
    // The sun's disc. Its gradient is centred at 0.84 of the height and the circle at 0.86, so the
    // brightest spot sits 32 pixels above the middle.
    canvas.Fill(shapes::Circle({kW * 0.5f, kH * 0.86f}, 90), Paint::Radial({kW * 0.5f, kH * 0.84f}, 90, Color::FromRGBA8(255, 236, 170),
                                                                           Color::FromRGBA8(255, 170, 90)));
    // The hills follow the sun and hide its lower part: the disc reaches from 1286 down to 1466,
    // and this bank begins around 1408. The darker, nearer bank must come second to lie in front.
    Hills(canvas, kH * 0.88f, 70, Color::FromRGBA8(70, 22, 62), 5u);
    Hills(canvas, kH * 0.93f, 56, Color::FromRGBA8(42, 12, 44), 9u);
    RisingBubbles(canvas, 51u, 12, {Color::FromRGBA8(255, 190, 220), Color::FromRGBA8(255, 220, 160)}, 0.4f);
    return canvas;
}

BoardCanvas PaintDeepSea() {
    BoardCanvas canvas(kWidth, kHeight);
    Sky(canvas, {GradientStop{0, Color::FromRGBA8(20, 110, 150)}, GradientStop{0.35f, Color::FromRGBA8(10, 64, 110)},
                 GradientStop{1, Color::FromRGBA8(4, 18, 50)}});
    // Shafts of light falling from the surface, fading as they go down.
    Scatter scatter(61u);
    for (int i = 0; i < 7; ++i) {
        const float x = scatter.Between(-60, kW + 60);
        const float spread = scatter.Between(60, 140);
        // A shaft is 40 pixels wide at the surface and 1.4 times `spread` at its foot, leaning to
        // the right. A spread of 100 gives 140 pixels, from x - 40 to x + 100.
        const Shape shaft = shapes::Polygon({{x - 20, 0}, {x + 20, 0}, {x + spread, kH * 0.8f}, {x - spread * 0.4f, kH * 0.8f}});
        // The light reaches zero alpha at the polygon's lower edge, so no cut shows there. Where
        // shafts cross, their light adds up.
        canvas.Fill(shaft, Paint::Linear({0, 0}, {0, kH * 0.8f}, WithAlpha(Color::FromRGBA8(180, 240, 255), 0.16f),
                                         WithAlpha(Color::FromRGBA8(180, 240, 255), 0)));
    }
    // Centred on the top edge, so only the lower half of the glow falls on the canvas.
    Glow(canvas, {kW * 0.5f, 0}, kW * 0.8f, Color::FromRGBA8(160, 240, 255), 0.3f);
    RisingBubbles(canvas, 71u, 26, {Color::FromRGBA8(170, 240, 255), Color::FromRGBA8(140, 210, 255)}, 0.6f);
    return canvas;
}

BoardCanvas PaintAurora() {
    BoardCanvas canvas(kWidth, kHeight);
    Sky(canvas, {GradientStop{0, Color::FromRGBA8(6, 20, 34)}, GradientStop{0.6f, Color::FromRGBA8(10, 34, 52)},
                 GradientStop{1, Color::FromRGBA8(16, 46, 60)}});
    Stars(canvas, 81u, 80, 0.9f);
    // Two curtains of light waving across the upper sky.
    const std::array<Color, 2> colors{Color::FromRGBA8(90, 255, 170), Color::FromRGBA8(170, 110, 255)};
    for (std::size_t band = 0; band < colors.size(); ++band) {
        // The curtains hang around heights 352 and 576, and each swings 60 pixels up and down.
        const float base = kH * (0.22f + 0.14f * static_cast<float>(band));
        Vector2 previous{-40, base};
        // Starting at -40 and running past the right edge keeps the strokes' round ends outside
        // the picture.
        for (float x = 0; x <= kW + 40; x += 40) {
            // One wave is about 691 pixels long (2 pi times 110), nearly the canvas width. The
            // second band is shifted by 2 radians so that the two do not run in parallel.
            const Vector2 next{x, base + std::sin(x / 110.f + static_cast<float>(band) * 2.f) * 60.f};
            // A wide faint stroke under a narrow stronger one gives a soft edge. The segments are
            // 40 pixels apart and overlap with their round ends, so the light builds up above the
            // alpha of a single stroke.
            canvas.Fill(shapes::Capsule(previous, next, 34), WithAlpha(colors[band], 0.07f));
            canvas.Fill(shapes::Capsule(previous, next, 12), WithAlpha(colors[band], 0.12f));
            previous = next;
        }
    }
    Hills(canvas, kH * 0.9f, 64, Color::FromRGBA8(4, 14, 24), 13u);
    return canvas;
}

BoardCanvas PaintBerryDusk() {
    BoardCanvas canvas(kWidth, kHeight);
    Sky(canvas, {GradientStop{0, Color::FromRGBA8(58, 10, 46)}, GradientStop{0.5f, Color::FromRGBA8(34, 8, 40)},
                 GradientStop{1, Color::FromRGBA8(70, 14, 60)}});
    // Soft out-of-focus lights in berry colours.
    Scatter scatter(91u);
    const std::array<Color, 3> lights{Color::FromRGBA8(255, 90, 170), Color::FromRGBA8(255, 170, 90), Color::FromRGBA8(200, 110, 255)};
    for (int i = 0; i < 22; ++i) {
        const Vector2 c{scatter.Between(0, kW), scatter.Between(0, kH)};
        const float r = scatter.Between(24, 80);
        const Color color = lights[static_cast<std::size_t>(i) % lights.size()];
        // Unlike Glow, the colour still has some alpha at the rim, so each light reads as a disc;
        // the thin lighter ring sharpens that edge.
        canvas.Fill(shapes::Circle(c, r), Paint::Radial(c, r, WithAlpha(color, 0.22f), WithAlpha(color, 0.06f)));
        canvas.Fill(shapes::Ring(c, r - 1, 1.2f), WithAlpha(Lighten(color, 0.4f), 0.18f));
    }
    RisingBubbles(canvas, 97u, 10, {Color::FromRGBA8(255, 200, 236)}, 0.35f);
    return canvas;
}

}  // namespace

BoardCanvas PaintBackground(int index) {
    switch (index) {
        case 1: return PaintSunset();
        case 2: return PaintDeepSea();
        case 3: return PaintAurora();
        case 4: return PaintBerryDusk();
        // Takes index 0 and also any index without a picture of its own, so this function always
        // returns a painted canvas.
        default: return PaintNightSky();
    }
}

std::vector<PaintedSprite> PaintBackgroundSprites(int index) {
    std::vector<PaintedSprite> list;
    // BackgroundSprite looks the picture up by this same name, so the two formats must stay alike.
    // Index 3 gives "Background_Game_003".
    list.push_back({Format("Background_Game_{0:000}", index), PaintBackground(index), 100.f});
    return list;
}

std::shared_ptr<engine::Sprite> BackgroundSprite(int index) {
    // Guards the array access below. An index out of range gives null here, while PaintBackground
    // falls back to the night sky.
    if (index < 0 || index >= kBackgroundCount) return nullptr;
    const auto atlas = PaintedAtlas(kBackgroundAtlases[index]);
    return atlas ? atlas->GetSprite(Format("Background_Game_{0:000}", index)) : nullptr;
}

void RegisterBackgrounds() {
    for (int index = 0; index < kBackgroundCount; ++index) {
        const std::string path = Format(GlobalDefine::resBackground, index);
        // A path that is already registered keeps its template, so calling this again is harmless.
        if (engine::Templates::Has(path)) continue;
        // The loop's variables are captured by value because the builder runs later, after the
        // loop has ended. Registering paints nothing: the sprite is asked for when a background is
        // built.
        engine::Templates::Register(path, [index, path](engine::GameObject* parent) {
            // The object is named after the last part of the path:
            // "Prefabs/Background/Background_Game_002" gives "Background_Game_002". A path without
            // a slash would be kept whole, since npos + 1 is 0.
            engine::GameObject* object = engine::GameObject::Create(path.substr(path.rfind('/') + 1), parent, true);
            auto* image = object->AddComponent<engine::Image>();
            image->sprite = BackgroundSprite(index);
            // The picture covers the whole area, so it must not catch touches meant for other
            // things.
            image->raycastTarget = false;
            dynamic_cast<engine::RectTransform*>(object->transform())->Place({0.5f, 0.5f}, {kW, kH});
            return object;
        });
    }
}

}  // namespace scenes
