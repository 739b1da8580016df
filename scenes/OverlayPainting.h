#pragma once
// The overlay pictures drawn over a cell's bubble, by overlay kind: the covers a hit peels off one at a
// time (chain, padlocked chain, glue, web, ice and their combinations, the outermost cover on top), the
// light that blasts its row, the mask and its worn states, and the kinds that act at the turn end (morph,
// morph bomb, glue bomb, colour bomb, UFO). Each leaves the bubble's colour showing, since it still counts
// for matches.
#include "scenes/BoardCanvas.h"

namespace scenes {

// The picture of an overlay kind (0 to 29); the counters (5 to 13) have none and give an empty canvas,
// the closed curtain (23) shows the steel ball.
BoardCanvas PaintOverlayKind(int kind);
// The mask after 0, 1 or 2 hits.
BoardCanvas PaintMask(int state);

}  // namespace scenes
