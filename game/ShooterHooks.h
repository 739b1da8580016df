#pragma once
// What the shooter reports to the analytics. The game scene's outside services fill it
// (scenes/ServicesScene); a board without them leaves it unfilled, and then it does nothing.
#include <string>

#include "foundation/Seam.h"

struct ShooterHooks {
    // SDKManager's analytics event with one parameter ("c_item_use" and "c_item_get").
    Seam<void(const std::string& name, const std::string& param, const std::string& value, int count)> analyticsEvent{
        "BubbleShooter.hooks.analyticsEvent"};
};
