/*
 * Turns the object's placement and the camera's view into one SpriteDraw in screen pixels, and
 * skips sprites that would show nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::OnEnable() { CameraSystem::Of(Engine::Current()).Add(this); }

void SpriteRenderer::Draw(Renderer& renderer, const Camera::View& view) const {
    if (!sprite || !sprite->texture() || color.a <= 0) return;
    const Transform::Placement world = transform()->WorldPlacement();
    const Vector3 scale = world.scale;
    const float ppu = view.pixelsPerUnit;
    const float width = sprite->worldSize().x * std::fabs(scale.x) * ppu;
    const float height = sprite->worldSize().y * std::fabs(scale.y) * ppu;
    if (width <= 0 || height <= 0) return;
    const Vector3 anchor = view.WorldToScreenPoint(world.position);
    const float row = view.screen.y - anchor.y;  // the renderer's rows run from the top
    const Vector2 pivot = sprite->pivot();       // bottom-left origin
    SpriteDraw draw;
    // With pivot (0.5, 0), size 100 x 50 and the anchor at x 300, row 200, the corner is (250,
    // 150): the bottom edge sits on the anchor's row.
    draw.dest = {anchor.x - pivot.x * width, row - (1 - pivot.y) * height, width, height};
    draw.pivot = {pivot.x, 1 - pivot.y};
    draw.tint = color;
    draw.rotationDegrees = -world.rotation;  // counter-clockwise in the world, clockwise on screen
    // Width and height use the absolute scale, so a negative scale mirrors here instead; together
    // with the flag it cancels out.
    draw.flipX = flipX != (scale.x < 0);
    draw.flipY = flipY != (scale.y < 0);
    draw.borderScale = ppu / sprite->pixelsPerUnit();
    renderer.DrawSprite(*sprite, draw);
}

}  // namespace engine
