/*
 * Shows one of a cell's three looks by comparing days: with todayIndex 3, days 0 to 2 are
 * collected.
 */
#include "ui/DailyItemSetter.h"

#include "engine/core/GameObject.h"

void DailyItemSetter::Refresh(int todayIndex) {
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        if (engine::GameObject* o = object.Get()) o->SetActive(shown);
    };
    show(defaultObject, itemIndex > todayIndex);
    show(todayObject, itemIndex == todayIndex);
    show(collectedObject, itemIndex < todayIndex);
}
