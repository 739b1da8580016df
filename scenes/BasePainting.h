#pragma once
// The base kinds that replace the bubble's own picture: the stone (breaks when hit, never matches), the
// steel ball (nothing breaks it; a closed curtain shows it too) and the cloud (falls when it is left
// alone); and the black-hole marker, a swirling pit that swallows the shot that lands beside it.
#include "scenes/BoardCanvas.h"

namespace scenes {

// Stone 0, iron 1 and cloud 4; other kinds have no picture of their own and give an empty canvas.
BoardCanvas PaintBaseKind(int kind);
BoardCanvas PaintBlackHole();

}  // namespace scenes
