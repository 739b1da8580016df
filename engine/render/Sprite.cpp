/*
 * Settles a sprite's defaults once, at creation, so that the getters can return stored values
 * without checks.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the texture is moved away; later SetPixels calls leave the stored
    // rectangle as it is.
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->tex = std::move(texture);
    sprite->area = rect;
    sprite->pivotPoint = pivot;
    // worldSize divides by this, so it must stay above zero.
    sprite->ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    sprite->slices = border;
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace engine
