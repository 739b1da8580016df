#pragma once
// What the shooter asks of a part of the game that is not built yet: the analytics. An unfilled member
// does nothing. When the analytics land, the shooter reaches them directly and the member goes.
#include <string>

#include "foundation/Seam.h"

struct ShooterHooks {
    // SDKManager's analytics event with one parameter ("c_item_use" and "c_item_get").
    Seam<void(const std::string& name, const std::string& param, const std::string& value, int count)> analyticsEvent{
        "BubbleShooter.hooks.analyticsEvent"};
};
