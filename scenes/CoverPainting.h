#pragma once
// The layers the overlay pictures are built from, each drawn over a cell-sized canvas.
#include "scenes/BoardCanvas.h"

namespace scenes {

void DrawChains(BoardCanvas& canvas);
void DrawPadlock(BoardCanvas& canvas);
void DrawGlue(BoardCanvas& canvas);
void DrawWeb(BoardCanvas& canvas);
void DrawIce(BoardCanvas& canvas);
void DrawMask(BoardCanvas& canvas, int state);

// A round bomb with its cap, fuse and spark; its body a glossy sphere of `bodyColor`.
void DrawBomb(BoardCanvas& canvas, Vector2 center, float radius, Color bodyColor);
void DrawLight(BoardCanvas& canvas);
void DrawMorph(BoardCanvas& canvas);
void DrawMorphBomb(BoardCanvas& canvas);
void DrawGlueBomb(BoardCanvas& canvas);
void DrawColorBomb(BoardCanvas& canvas);
void DrawUfo(BoardCanvas& canvas);

}  // namespace scenes
