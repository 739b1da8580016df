#pragma once
// The pictures of the board's helpers and pooled effects. Those that the game tints by a bubble colour
// (outlines, guide dots, pop droplets, sparks and rings, the colour bomb's paint) are painted white and
// grey, so the tint gives them the colour.
#include "scenes/BoardCanvas.h"

namespace scenes {

// Cell-sized helpers of the board.
BoardCanvas PaintOutLine();        // the ring over a cell a booster will hit
BoardCanvas PaintTargetOutLine();  // the dashed ring over the cell the shot will land in
BoardCanvas PaintGuideDot();       // one dot of the aiming line (a quarter of a cell)

// Effects.
BoardCanvas PaintPopDrop();
BoardCanvas PaintPopSpark();
BoardCanvas PaintPopRing();
BoardCanvas PaintBurst();
BoardCanvas PaintBoom();
BoardCanvas PaintLaser();
BoardCanvas PaintGlueBlob();
BoardCanvas PaintColorBlob();
BoardCanvas PaintSmoke();

}  // namespace scenes
