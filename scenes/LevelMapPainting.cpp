#include "scenes/LevelMapPainting.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BubblePainting.h"
#include "scenes/HudPainting.h"
#include "scenes/Palette.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float D = kLevelMapDetail;
constexpr int kRoadBorder = 30;  // pixels of the road's rounded ends kept when it is stretched

// The faces carry a dark number, so every group colour is a light candy tone of its bubble colour.
constexpr std::array<Color, 6> kFaceColors{
    Color::FromRGBA8(255, 128, 128), Color::FromRGBA8(255, 218, 90),  Color::FromRGBA8(140, 226, 120),
    Color::FromRGBA8(120, 214, 250), Color::FromRGBA8(150, 164, 255), Color::FromRGBA8(255, 150, 214)};
// Hard, very hard and super hard: warmer and darker the harder the level.
constexpr std::array<Color, 3> kFrameColors{Color::FromRGBA8(255, 150, 40), Color::FromRGBA8(235, 50, 70),
                                            Color::FromRGBA8(150, 40, 200)};
using palette::kPlumDeep;
constexpr Color kGold = Color::FromRGBA8(255, 208, 64);

int Px(float units) { return static_cast<int>(units * D); }

// A round candy button: a dark rim, the glossy body and a soft inner ring where the number sits.
BoardCanvas PaintFace(Color body) {
    BoardCanvas canvas(Px(kLevelButtonSize), Px(kLevelButtonSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 4;
    canvas.Fill(shapes::Circle(c + Vector2{0, 3}, r), WithAlpha(kPlumDeep, 0.45f));
    canvas.Fill(shapes::Circle(c, r), Darken(body, 0.45f));
    canvas.Fill(shapes::Circle(c, r - 6), Paint::Radial(c - Vector2{r * 0.3f, r * 0.35f}, r * 1.6f, Lighten(body, 0.45f), Darken(body, 0.12f)));
    canvas.Fill(shapes::Circle(c, r * 0.66f), WithAlpha(Color::White(), 0.22f), Blend::Atop);
    PaintGloss(canvas, c, r - 6, 0.8f);
    return canvas;
}

// The frame of a hard level: a thick ring in the difficulty's colour with one stud per step of difficulty
// on top, so the three frames differ by shape as well as by colour.
BoardCanvas PaintFrame(int step) {
    const Color tone = kFrameColors[static_cast<std::size_t>(step)];
    BoardCanvas canvas(Px(kLevelFrameSize), Px(kLevelFrameSize));
    const Vector2 c = canvas.center();
    const float r = Px(kLevelButtonSize) * 0.5f + 2;
    canvas.Fill(shapes::Ring(c, r, 9), Darken(tone, 0.4f));
    canvas.Fill(shapes::Ring(c, r, 6), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Lighten(tone, 0.35f), tone));
    const int studs = step + 1;
    for (int i = 0; i < studs; ++i) {
        const float angle = 90.f + (static_cast<float>(i) - (studs - 1) * 0.5f) * 26.f;
        const Vector2 at = shapes::Polar(c, r, angle);
        const Shape stud = shapes::Star(at, 5, 19, 9, angle - 90.f);
        canvas.Fill(shapes::Grow(stud, 3), Darken(tone, 0.45f));
        canvas.Fill(stud, Paint::Linear(at - Vector2{0, 18}, at + Vector2{0, 18}, Lighten(tone, 0.6f), tone));
    }
    return canvas;
}

BoardCanvas PaintGlow() {
    BoardCanvas canvas(Px(kLevelGlowSize), Px(kLevelGlowSize));
    const Vector2 c = canvas.center();
    const float r = Px(kLevelButtonSize) * 0.5f;
    canvas.Fill(Softened(shapes::Circle(c, r + 30), 44), Color::FromRGBA8(255, 214, 70));
    canvas.Fill(Softened(shapes::Ring(c, r + 10, 6), 6), Color::FromRGBA8(255, 250, 210));
    return canvas;
}

// Four squares of bubble colours, like the pixels of the wide pictures these levels draw.
BoardCanvas PaintPixelMark() {
    BoardCanvas canvas(Px(kLevelMarkSize), Px(kLevelMarkSize));
    const Vector2 c = canvas.center();
    const float half = canvas.width() * 0.5f - 4;
    canvas.Fill(shapes::RoundRect(c, {half, half}, 12), Color::White());
    canvas.Fill(shapes::RoundRect(c, {half - 4, half - 4}, 9), kPlumDeep);
    const float cell = (half - 10) * 0.5f;
    const auto& colors = BubbleColors();
    for (int i = 0; i < 4; ++i) {
        const Vector2 at = c + Vector2{(i % 2 ? 1.f : -1.f) * (cell + 2), (i / 2 ? 1.f : -1.f) * (cell + 2)};
        canvas.Fill(shapes::RoundRect(at, {cell, cell}, 3), colors[static_cast<std::size_t>(i * 2 % 6 + i / 2)]);
    }
    return canvas;
}

BoardCanvas PaintGift() {
    BoardCanvas canvas(Px(kLevelMarkSize), Px(kLevelMarkSize));
    const float w = static_cast<float>(canvas.width());
    const Color box = Color::FromRGBA8(240, 60, 120);
    const Shape body = shapes::RoundRect({w * 0.5f, w * 0.64f}, {w * 0.36f, w * 0.28f}, 6);
    const Shape lid = shapes::RoundRect({w * 0.5f, w * 0.38f}, {w * 0.42f, w * 0.1f}, 5);
    const Shape bow = shapes::Union(shapes::Ellipse({w * 0.36f, w * 0.2f}, w * 0.14f, w * 0.09f, -25),
                                    shapes::Ellipse({w * 0.64f, w * 0.2f}, w * 0.14f, w * 0.09f, 25));
    const Shape all = shapes::Union(shapes::Union(body, lid), bow);
    canvas.Fill(shapes::Grow(all, 4), Color::White());
    canvas.Fill(shapes::Grow(all, 1.5f), kPlumDeep);
    canvas.Fill(body, Paint::Linear({0, w * 0.36f}, {0, w * 0.92f}, Lighten(box, 0.2f), Darken(box, 0.2f)));
    canvas.Fill(lid, Lighten(box, 0.3f));
    const Shape ribbon = shapes::RoundRect({w * 0.5f, w * 0.6f}, {w * 0.07f, w * 0.32f}, 2);
    canvas.Fill(ribbon, kGold, Blend::Atop);
    canvas.Fill(bow, kGold);
    return canvas;
}

// The band that joins a row's buttons into a road; its ends keep their shape when it is stretched.
BoardCanvas PaintRoad() {
    BoardCanvas canvas(2 * kRoadBorder + 8, Px(kLevelRoadHeight));
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float r = h * 0.5f - 2;
    const Vector2 a{r + 2, h * 0.5f}, b{w - r - 2, h * 0.5f};
    canvas.Fill(shapes::Capsule(a, b, r), WithAlpha(Color::White(), 0.75f));
    canvas.Fill(shapes::Capsule(a, b, r - 5), Paint::Linear({0, 0}, {0, h}, Color::FromRGBA8(255, 226, 246), Color::FromRGBA8(230, 190, 240)));
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintLevelMapSprites() {
    constexpr float ppu = 100 * D;
    std::vector<PaintedSprite> list;
    for (std::size_t i = 0; i < kFaceColors.size(); ++i)
        list.push_back({std::string(GlobalDefine::atlasUI_LevelButton[i]), PaintFace(kFaceColors[i]), ppu});
    list.push_back({std::string(GlobalDefine::atlasUI_LevelButtonGray), PaintFace(Color::FromRGBA8(128, 124, 146)), ppu});
    for (std::size_t i = 0; i < GlobalDefine::atlasUI_LevelOutLine.size(); ++i)
        list.push_back({std::string(GlobalDefine::atlasUI_LevelOutLine[i]), PaintFrame(static_cast<int>(i)), ppu});
    list.push_back({std::string(LevelMapSpriteNames::glow), PaintGlow(), ppu});
    list.push_back({std::string(LevelMapSpriteNames::pixelMark), PaintPixelMark(), ppu});
    list.push_back({std::string(LevelMapSpriteNames::gift), PaintGift(), ppu});
    list.push_back({std::string(LevelMapSpriteNames::road), PaintRoad(), ppu, static_cast<float>(kRoadBorder)});
    return list;
}

void RegisterLevelMapSprites() {
    RegisterPaintedAtlas(kLevelMapAtlas);
    if (!engine::AtlasRegistry::Current().FindAtlas(kHudAtlas)) RegisterHudSprites();
}

}  // namespace scenes
