#include "scenes/MainScreenPainting.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "scenes/LevelMapPainting.h"
#include "scenes/Palette.h"
#include "scenes/PopupPainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

constexpr float D = kMainDetail;
using palette::kPlum;
using palette::kPlumDeep;
using palette::kRim;
// The tones of the hard frames on the level map: warmer and darker the harder the level.
constexpr std::array<Color, 3> kHardTones{Color::FromRGBA8(255, 150, 40), Color::FromRGBA8(235, 50, 70),
                                          Color::FromRGBA8(150, 40, 200)};

int Px(float units) { return static_cast<int>(units * D); }

// A capsule with the light rim of the popups' panels and a violet body, lighter at the top.
BoardCanvas PaintCapsulePlate(engine::Vector2 size, Color top, Color bottom) {
    BoardCanvas canvas(Px(size.x), Px(size.y));
    const Vector2 c = canvas.center();
    const float r = canvas.height() * 0.5f - 2;
    const Vector2 a{r + 2, c.y}, b{canvas.width() - r - 2, c.y};
    canvas.Fill(shapes::Capsule(a, b, r), kRim);
    canvas.Fill(shapes::Capsule(a, b, r - 4), Paint::Linear({0, 0}, {0, static_cast<float>(canvas.height())}, top, bottom));
    return canvas;
}

// A round badge in the grade's tone carrying one stud per grade, as the hard frames on the map do.
BoardCanvas PaintHardBadge(int grade) {
    const Color tone = kHardTones[static_cast<std::size_t>(grade - 1)];
    BoardCanvas canvas(Px(kHardBadgeSize), Px(kHardBadgeSize));
    const Vector2 c = canvas.center();
    const float r = canvas.width() * 0.5f - 3;
    canvas.Fill(shapes::Circle(c, r), Color::White());
    canvas.Fill(shapes::Circle(c, r - 4), Darken(tone, 0.4f));
    canvas.Fill(shapes::Circle(c, r - 8), Paint::Linear(c - Vector2{0, r}, c + Vector2{0, r}, Lighten(tone, 0.35f), tone));
    const float studRadius = grade == 1 ? r * 0.62f : grade == 2 ? r * 0.42f : r * 0.36f;
    const float spread = grade == 1 ? 0.f : grade == 2 ? r * 0.34f : r * 0.46f;
    for (int i = 0; i < grade; ++i) {
        const float x = grade == 1 ? 0.f : (static_cast<float>(i) / static_cast<float>(grade - 1) * 2 - 1) * spread;
        // The middle stud of three stands a little higher, as on a crown.
        const float y = grade == 3 && i == 1 ? -r * 0.16f : r * 0.06f;
        const Vector2 at = c + Vector2{x, y};
        const Shape stud = shapes::Star(at, 5, studRadius, studRadius * 0.47f);
        canvas.Fill(shapes::Grow(stud, 2.5f), Darken(tone, 0.5f));
        canvas.Fill(stud, Paint::Linear(at - Vector2{0, studRadius}, at + Vector2{0, studRadius}, Color::White(),
                                        Lighten(tone, 0.6f)));
    }
    return canvas;
}

}  // namespace

std::vector<PaintedSprite> PaintMainSprites() {
    constexpr float ppu = 100 * D;
    std::vector<PaintedSprite> list;
    list.push_back({std::string(MainSpriteNames::coinPlate), PaintCapsulePlate(kCoinPlateSize, kPlum, kPlumDeep), ppu});
    list.push_back({std::string(MainSpriteNames::tag), PaintCapsulePlate(kTagSize, Color::FromRGBA8(84, 52, 140), kPlum), ppu});
    for (int grade = 1; grade <= 3; ++grade)
        list.push_back({std::string(MainSpriteNames::hard[grade - 1]), PaintHardBadge(grade), ppu});
    return list;
}

void RegisterMainSprites() {
    RegisterPaintedAtlas(kMainAtlas);
    RegisterLevelMapSprites();
    RegisterPopupSprites();
}

}  // namespace scenes
