#pragma once
// What the board's camera asks of a part of the game that is not built yet: the board snapshot's capture
// area. The member names its target; unfilled, it does nothing. When the target lands, the camera reaches it
// directly and the member goes.
#include "foundation/Seam.h"

struct BoardHooks {
    // Screenshot.SetCaptureAreaPosition: the capture area is placed above the first visible row.
    Seam<void(float height)> setCaptureAreaPosition{"CellManager.hooks.setCaptureAreaPosition"};
};
