#pragma once
// What a graphic needs to draw itself, and the one way interface pictures reach the renderer: a rectangle of
// the graphic's own space, carried through its transform to the screen.
#include "engine/core/Math.h"

namespace engine {

class Renderer;
class RectTransform;
class Sprite;

struct UiDrawContext {
    Renderer& renderer;
    float screenHeight = 0;   // pixels; world space has y up, the renderer y down
    float canvasScale = 1;    // screen pixels per canvas unit of the canvas being drawn
    float alpha = 1;          // product of the canvas groups above the graphic
    float referencePixelsPerUnit = 100;  // the canvas's: canvas units per world unit of a sprite
    const Sprite& white;
};

// Draws `sprite` over `local` (a rectangle in the space of `transform`), following the transform's world
// position, rotation and scale; a negative scale mirrors. The tint's alpha is multiplied by the context's.
void DrawLocalRect(const UiDrawContext& context, const RectTransform& transform, Rect local, const Sprite& sprite,
                   Color tint, bool nineSlice);

}  // namespace engine
