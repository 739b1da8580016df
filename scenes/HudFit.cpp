/*
 * Shrinks an object evenly, on enabling and again on each update, until its content width fits its
 * parent.
 */
#include "scenes/HudFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "scenes/UiTree.h"

namespace scenes {

void HudFit::Fit() {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent || width <= 0) return;
    const float room = RectOf(parent)->rect().width - margin;
    // A margin wider than the parent gives 0 here rather than a negative, mirroring scale.
    const float scale = std::clamp(room / width, 0.f, 1.f);
    engine::Transform* self = transform();
    if (self->localScale.x != scale || self->localScale.y != scale) self->localScale = {scale, scale, 1};
}

}  // namespace scenes
