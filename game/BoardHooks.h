#pragma once
// What the board's camera asks of parts of the game that are not built yet: the level editor's landscape
// mode and the board snapshot's capture area. Each member names its target; an unfilled one answers as
// noted. When a target lands, the camera reaches it directly and the member goes.
#include "foundation/Seam.h"

struct BoardHooks {
    // EditorStatic.landscapeMode: the editor's landscape mode keeps a pixel level's camera free. Unfilled:
    // portrait (false).
    Seam<bool()> landscapeMode{"CellManager.hooks.landscapeMode"};
    // Screenshot.SetCaptureAreaPosition: the capture area is placed above the first visible row.
    Seam<void(float height)> setCaptureAreaPosition{"CellManager.hooks.setCaptureAreaPosition"};
};
