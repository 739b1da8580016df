#pragma once
// The title screen's painted pictures: the sky behind everything and the game's name over it.
#include <cstdint>
#include <memory>

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "scenes/BoardCanvas.h"
#include "scenes/BoardSprites.h"

namespace scenes {

// The background is painted taller than the reference screen (720 x 1280) so that it still covers the
// screen of a tall phone once the title fits it; the part that must stay visible is all of it.
inline constexpr int kTitleBackgroundWidth = 720;
inline constexpr int kTitleBackgroundHeight = 1600;
// The name plate, in canvas units; painted at twice that many pixels so it stays sharp on large screens.
inline constexpr int kTitleLogoWidth = 680;
inline constexpr int kTitleLogoHeight = 420;
inline constexpr int kTitleLogoDetail = 2;

// A soft sky from blue to rose with drifting soap bubbles and clouds low down.
BoardCanvas PaintTitleBackground();
// "Plimberry" in round candy letters, each in a bubble colour, with a berry of bubbles and sparkles.
BoardCanvas PaintTitleLogo();

// A fixed little generator, so that a picture is the same on every run whatever the game's seed.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state(seed) {}
    float Next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state;
};

// A soap bubble of radius `r` at `c`: clear in the middle, its skin catching the light at the rim, faded by
// `opacity`.
void PaintSoapBubble(BoardCanvas& canvas, Vector2 c, float r, Color tint, float opacity);

// The shape with its distances worked out once over its box (grown by `margin`) and then looked up: a
// shape built of many strokes, outlined, shadowed and shaded in several layers, costs one evaluation.
Shape Sampled(const Shape& shape, float margin);
// The shape with an edge `width` pixels soft instead of one: glows and halos.
Shape Softened(Shape shape, float width);

// The two pictures, each an atlas of its own ("TitleBackground" and "TitleLogo"): no sheet holds the two
// together without a third of it empty, and the two load side by side.
inline constexpr std::string_view kTitleBackgroundAtlas = "atlasTitleBackground";
inline constexpr std::string_view kTitleLogoAtlas = "atlasTitleLogo";
std::vector<PaintedSprite> PaintTitleBackgroundSprites();
std::vector<PaintedSprite> PaintTitleLogoSprites();

// The two pictures as sprites, baked or painted once per run (every title scene of an engine shares them).
std::shared_ptr<engine::Sprite> TitleBackgroundSprite();
std::shared_ptr<engine::Sprite> TitleLogoSprite();

}  // namespace scenes
