/*
 * Keeps a label showing the time left to an event. Enabling the component starts a routine that
 * waits for the player data, then asks EventTime for the remainder and formats it on every pass.
 */
#include "meta/RemainTimeSetter.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "meta/EventTime.h"

namespace {

std::string Unit(std::size_t index) {
    const std::vector<std::string>& units = GameMode::Instance()->localizedText_TimeUnits;
    // A unit missing from the localized list leaves its place blank instead of reading past the
    // end.
    return index < units.size() ? units[index] : std::string();
}

}  // namespace

void RemainTimeSetter::Initialize() {
    // Stops the earlier routine first, so enabling the component again does not leave two loops
    // writing the label.
    StopAllCoroutines();
    StartCoroutine(Co_Refresh());
}

std::string RemainTimeSetter::TextOf(const RemainTime& remain) {
    if (remain.days > 0) return Format(EventDefine::formatRemainTime, remain.days, Unit(0), remain.hours, Unit(1));
    if (remain.hours > 0) return Format(EventDefine::formatRemainTime, remain.hours, Unit(1), remain.minutes, Unit(2));
    return Format(EventDefine::formatRemainTime, remain.minutes, Unit(2), remain.seconds, Unit(3));
}

engine::Routine RemainTimeSetter::Co_Refresh() {
    while (!UserData::Instance()->loadComplete) co_await waitDelay;
    while (true) {
        // The type is tested on each pass, so a change made while the loop runs shows on the next
        // one.
        if (eventTimeType == EventTimeType::DAILY || eventTimeType == EventTimeType::EVENT)
            if (engine::Text* text = printText.Get()) text->text = TextOf(EventTime::Instance()->RemainOf(eventTimeType));
        co_await oneSecond;
    }
}
