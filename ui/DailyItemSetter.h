#pragma once
// One day's cell of the daily bonus: its look for a day still to come, for today and for a day already
// collected in this cycle.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DailyItemSetter final : public engine::Component {
public:
    int itemIndex = 0;  // the day of the cycle, 0 to 13
    engine::Ref<engine::GameObject> defaultObject, collectedObject, todayObject;

    // Shows the look this day has when the cycle pays `todayIndex` next.
    void Refresh(int todayIndex);
};
