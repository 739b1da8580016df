/*
 * Looks the renderer up on each call and uses the fixed size only when there is none.
 */
#include "ui/ScreenPixels.h"

#include "engine/render/Renderer.h"

engine::Vector2 ScreenPixels::Current() {
    if (const engine::Renderer* renderer = engine::CurrentRenderer())
        return {static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
    return {720, 1280};
}
