/*
 * Paints twelve monthly cups that differ only in tone, and builds the object tree that can show
 * one as a slowly turning trophy filling from the bottom. The painted sprites and the tree are not
 * joined here: the images are created without a sprite, and the setter on the root receives
 * pointers to the parts.
 */
#include "scenes/TrophyTemplate.h"

#include <array>
#include <string>

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "meta/TrophySetter.h"
#include "scenes/UiTree.h"
#include "ui/ObjectRotate.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// Pixels painted per unit of kTrophySize. The sprites' pixels per unit is multiplied by the same
// factor, giving 200, so a change here alters sharpness and not size.
constexpr float kDetail = 2;

// A tone per month, round the colour wheel from winter blue.
constexpr std::array<Color, 12> kMonthTones{
    Color::FromRGBA8(90, 170, 255),  Color::FromRGBA8(170, 120, 255), Color::FromRGBA8(120, 220, 140),
    Color::FromRGBA8(255, 150, 200), Color::FromRGBA8(255, 120, 120), Color::FromRGBA8(255, 200, 70),
    Color::FromRGBA8(255, 160, 60),  Color::FromRGBA8(80, 210, 220),  Color::FromRGBA8(230, 130, 70),
    Color::FromRGBA8(200, 110, 60),  Color::FromRGBA8(160, 140, 120), Color::FromRGBA8(110, 200, 255)};

// A cup with two handles on a stem and a foot, a star on its bowl.
BoardCanvas PaintCup(Color tone) {
    const int size = static_cast<int>(kTrophySize * kDetail);
    BoardCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const Shape bowl = shapes::Union(shapes::RoundRect({c.x, s * 0.30f}, {s * 0.26f, s * 0.10f}, s * 0.04f),
                                     shapes::Ellipse({c.x, s * 0.36f}, s * 0.26f, s * 0.22f));
    const Shape handles = shapes::Union(shapes::Ring({c.x - s * 0.27f, s * 0.34f}, s * 0.09f, s * 0.025f),
                                        shapes::Ring({c.x + s * 0.27f, s * 0.34f}, s * 0.09f, s * 0.025f));
    // The parts must touch to read as one cup: the stem runs from 0.57 to 0.75 of the height, just
    // under the bowl's lower end at 0.58 and down to the foot's top at 0.75.
    const Shape stem = shapes::RoundRect({c.x, s * 0.66f}, {s * 0.05f, s * 0.09f}, s * 0.02f);
    const Shape foot = shapes::RoundRect({c.x, s * 0.82f}, {s * 0.22f, s * 0.07f}, s * 0.04f);
    const Shape cup = shapes::Union(shapes::Union(bowl, handles), shapes::Union(stem, foot));
    // Filled before the cup, which then covers all but a dark rim. The 4 is in pixels, so unlike
    // the other measures it does not grow with the picture.
    canvas.Fill(shapes::Grow(cup, 4), Darken(tone, 0.55f));
    canvas.Fill(cup, Paint::Linear({0, s * 0.1f}, {0, s * 0.9f}, Lighten(tone, 0.45f), Darken(tone, 0.15f)));
    const Vector2 star{c.x, s * 0.36f};
    canvas.Fill(shapes::Star(star, 5, s * 0.11f, s * 0.05f), Lighten(tone, 0.75f));
    // A gloss along the bowl's left side.
    canvas.Fill(shapes::Capsule({c.x - s * 0.16f, s * 0.26f}, {c.x - s * 0.13f, s * 0.44f}, s * 0.025f), Color(1, 1, 1, 0.45f));
    return canvas;
}

engine::GameObject* BuildTrophy(engine::GameObject* parent) {
    using engine::GameObject;
    GameObject* trophy = GameObject::Create("Trophy", parent, true);
    RectOf(trophy)->Place({0.5f, 0.5f}, {kTrophySize, kTrophySize});
    auto* setter = trophy->AddComponent<TrophySetter>();
    GameObject* rotater = PlacedChild("Rotater", trophy, {0.5f, 0.5f}, {kTrophySize, kTrophySize});
    // The spin sits on the parent of both images, so outline and fill turn together.
    auto* spin = rotater->AddComponent<ObjectRotate>();
    spin->degreesPerSecond = -20;
    GameObject* cup = PlacedChild("TrophyObject", rotater, {0.5f, 0.5f}, {kTrophySize, kTrophySize});
    auto* outline = cup->AddComponent<engine::Image>();
    outline->color = Color(0.25f, 0.2f, 0.4f, 0.55f);
    outline->raycastTarget = false;
    auto* fill = PlacedChild("Fill", cup, {0.5f, 0.5f}, {kTrophySize, kTrophySize})->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;
    fill->fillOrigin = engine::FillOriginBottom;
    // Starts empty, leaving only the tinted outline image beneath it until the amount is raised.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    setter->trophyObject = cup;
    setter->rotaterObject = rotater;
    setter->rotater = spin;
    setter->outlineImage = outline;
    setter->fillImage = fill;
    return trophy;
}

}  // namespace

std::vector<PaintedSprite> PaintTrophySprites() {
    std::vector<PaintedSprite> list;
    // Months count from 1 in the sprite's name but from 0 in the tones, so month 12 reads index
    // 11, the last entry.
    for (int month = 1; month <= 12; ++month)
        list.push_back({Format(EventDefine::path_Trophy_Image, month), PaintCup(kMonthTones[static_cast<std::size_t>(month - 1)]),
                        100 * kDetail});
    return list;
}

void RegisterTrophyTemplate() {
    RegisterPaintedAtlas(kTrophyAtlas);
    // Hands over the builder function itself; no trophy is built at this point.
    engine::Templates::Register(std::string(EventDefine::path_Trophy_Prefab), BuildTrophy);
}

}  // namespace scenes
