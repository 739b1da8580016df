#include "scenes/BoardRoof.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace scenes {

namespace {

// World units. The panel reaches a whole screen of an 11-column level above the roof; it is no larger, as a
// picture is drawn at its whole size however little of it the screen shows.
constexpr float kPanelHeight = 2 * 10.4f;
constexpr float kEdgeHeight = 0.12f;
constexpr float kOverhang = 1.05f;  // a little past both sides of the screen, so no column of it is missed
constexpr int kOrder = 5;           // under the bubbles and the shot

// One pixel of colour, stretched by the object's scale to `height` world units high and to the roof's width
// (one unit times the roof's scale), its pivot on the lower edge so that the object's position is the roof line.
std::shared_ptr<engine::Sprite> Plain(engine::Color colour) {
    engine::PixelImage image(1, 1);
    image.Set(0, 0, engine::Color32::From(colour));
    return engine::Sprite::Create(engine::Texture::Create(std::move(image), engine::FilterMode::Point), {}, {0.5f, 0}, 1);
}

void Strip(const char* name, engine::GameObject* parent, engine::Color colour, float height, int order) {
    engine::GameObject* strip = engine::GameObject::Create(name, parent);
    auto* renderer = strip->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Plain(colour);
    renderer->sortingOrder = order;
    strip->transform()->localScale = {kOverhang, height, 1};
}

}  // namespace

engine::Transform* BuildRoofBar(engine::GameObject* cellBox) {
    engine::GameObject* roof = engine::GameObject::Create("RoofBar", cellBox);
    roof->transform()->localPosition = {0, kRoofLine, 0};
    Strip("Panel", roof, engine::Color(0.06f, 0.07f, 0.15f, 1), kPanelHeight, kOrder);
    // A lit edge along the roof line, so the board's top reads at a glance.
    Strip("Edge", roof, engine::Color(0.55f, 0.62f, 0.95f, 1), kEdgeHeight, kOrder + 1);
    return roof->transform();
}

}  // namespace scenes
