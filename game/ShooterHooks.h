#pragma once
// What the shooter asks of parts of the game that are not built yet: the analytics and the cells'
// booster-preview outlines with the rainbow's preview. Each member names its target; an
// unfilled one does nothing. When a target lands, the shooter reaches it directly and the member goes.
#include <string>

#include "foundation/Seam.h"

class CellControl;

struct ShooterHooks {
    // SDKManager's analytics event with one parameter ("c_item_use" and "c_item_get").
    Seam<void(const std::string& name, const std::string& param, const std::string& value, int count)> analyticsEvent{
        "BubbleShooter.hooks.analyticsEvent"};
    // A cell's booster-preview outline (CellControl.outLine), and the rainbow's preview on the predicted cell
    // (CellControl.RainbowPopOutLineCheck).
    Seam<void(CellControl& cell, bool shown)> showCellOutline{"BubbleShooter.hooks.showCellOutline"};
    Seam<void(CellControl& cell)> rainbowPopOutLineCheck{"BubbleShooter.hooks.rainbowPopOutLineCheck"};
};
