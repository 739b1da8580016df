#include "engine/ui/UiDraw.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void DrawLocalRect(const UiDrawContext& context, const RectTransform& transform, Rect local, const Sprite& sprite,
                   Color tint, bool nineSlice) {
    tint.a *= context.alpha;
    if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    const Vector3 scale = transform.lossyScale();
    const float width = local.width * std::fabs(scale.x);
    const float height = local.height * std::fabs(scale.y);
    if (width <= 0 || height <= 0) return;
    const Vector3 centre = transform.TransformPoint(Vector3(local.Center()));
    SpriteDraw draw;
    draw.dest = {centre.x - width / 2, context.screenHeight - centre.y - height / 2, width, height};
    draw.tint = tint;
    // Counter-clockwise in world space (y up) is anticlockwise on the screen too; the renderer counts clockwise.
    draw.rotationDegrees = -transform.rotation();
    draw.flipX = scale.x < 0;
    draw.flipY = scale.y < 0;
    draw.nineSlice = nineSlice;
    // A border of n sprite pixels is n canvas units at the canvas's reference density, scaled to the screen.
    draw.borderScale = std::fabs(scale.x) * context.referencePixelsPerUnit / sprite.pixelsPerUnit();
    context.renderer.DrawSprite(sprite, draw);
}

}  // namespace engine
