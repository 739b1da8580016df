#pragma once
// What the board's camera asks of the board snapshot: its capture area. The game scene's snapshot fills it
// (scenes/BoardSnapshot); the editor, which keeps no snapshots, leaves it unfilled, and then it does nothing.
#include "foundation/Seam.h"

struct BoardHooks {
    // Screenshot.SetCaptureAreaPosition: the capture area is placed above the first visible row.
    Seam<void(float height)> setCaptureAreaPosition{"CellManager.hooks.setCaptureAreaPosition"};
};
