#pragma once
// The four boosters as the bubbles the shooter fires: the bomb, the rainbow bubble that matches every
// colour, the lightning that clears a row and the laser that pierces along the aim.
#include "scenes/BoardCanvas.h"

namespace scenes {

// The booster of `ItemType` 0 to 3 (bomb, rainbow, lightning, laser) as a cell-sized picture.
BoardCanvas PaintBooster(int item);

}  // namespace scenes
