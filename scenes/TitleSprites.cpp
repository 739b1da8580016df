#include "engine/render/Texture.h"
#include "scenes/TitlePainting.h"

namespace scenes {

std::shared_ptr<engine::Sprite> TitleBackgroundSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        engine::Texture::Create(PaintTitleBackground().ToImage()), {}, {0.5f, 0.5f}, 100.f, {}, "TitleBackground");
    return sprite;
}

std::shared_ptr<engine::Sprite> TitleLogoSprite() {
    // Twice the pixels per unit: the sprite's native size stays the plate's size in canvas units.
    static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        engine::Texture::Create(PaintTitleLogo().ToImage()), {}, {0.5f, 0.5f}, 100.f * kTitleLogoDetail, {}, "TitleLogo");
    return sprite;
}

}  // namespace scenes
