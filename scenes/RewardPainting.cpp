#include "scenes/RewardPainting.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float kPixelsPerUnit = 200;  // painted at twice the canvas's units: sharp on large screens

constexpr Color kCandy = Color::FromRGBA8(255, 96, 160);
constexpr Color kMint = Color::FromRGBA8(72, 200, 120);

// Two lobes and a point: the circles meet the sides of the point's triangle.
Shape HeartShape(Vector2 c, float r) {
    const Shape lobes = shapes::Union(shapes::Circle(c + Vector2{-r * 0.5f, -r * 0.2f}, r * 0.56f),
                                      shapes::Circle(c + Vector2{r * 0.5f, -r * 0.2f}, r * 0.56f));
    const Shape point = shapes::Polygon({c + Vector2{-r * 1.02f, 0}, c + Vector2{r * 1.02f, 0}, c + Vector2{0, r * 1.05f}});
    return Sampled(shapes::Union(lobes, point), 12);
}

BoardCanvas PaintHeart() {
    BoardCanvas canvas(240, 240);
    const Vector2 c = canvas.center() + Vector2{0, -6};
    const Shape heart = HeartShape(c, 92);
    canvas.Fill(Softened(shapes::Grow(heart, 10), 18), WithAlpha(kCandy, 0.45f));
    canvas.Fill(shapes::Grow(heart, 6), Color::White());
    canvas.Fill(heart, Paint::Linear(c - Vector2{0, 80}, c + Vector2{0, 100}, Lighten(kCandy, 0.3f), Darken(kCandy, 0.2f)));
    canvas.Fill(shapes::Ellipse(c + Vector2{-44, -40}, 22, 12, -35), WithAlpha(Color::White(), 0.6f), Blend::Atop);
    return canvas;
}

// A little screen with a play mark, on a mint disc: the button plays a video before it pays.
BoardCanvas PaintVideo() {
    BoardCanvas canvas(128, 128);
    const Vector2 c = canvas.center();
    canvas.Fill(shapes::Circle(c, 60), Color::White());
    canvas.Fill(shapes::Circle(c, 54), Paint::Linear({0, 8}, {0, 120}, Lighten(kMint, 0.2f), Darken(kMint, 0.25f)));
    canvas.Fill(shapes::RoundRect(c, {32, 24}, 8), Color::White());
    canvas.Fill(shapes::Polygon({c + Vector2{-9, -13}, c + Vector2{-9, 13}, c + Vector2{14, 0}}), Darken(kMint, 0.3f));
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintRewardSprites() {
    std::vector<PaintedSprite> list;
    list.push_back({std::string(RewardSpriteNames::heart), PaintHeart(), kPixelsPerUnit});
    list.push_back({std::string(RewardSpriteNames::video), PaintVideo(), kPixelsPerUnit});
    return list;
}

void RegisterRewardSprites() {
    RegisterPaintedAtlas(kRewardAtlas);
}

}  // namespace scenes
