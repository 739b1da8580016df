/*
 * Keeps copies of the events' end times and counts down to them. SetLimits takes the ends from
 * EventManager, and each tick runs from EventTimeCount into OneSecond, which refreshes the times
 * left or starts the events again. Because the ends are copies, Initialize has to run again after
 * the events change.
 */
#include "meta/EventTime.h"

#include "engine/core/Engine.h"
#include "foundation/Debug.h"
#include "meta/EventManager.h"
#include "meta/EventStoredForm.h"

namespace {
engine::DateTime Now() { return engine::Engine::Current().clock().LocalNow(); }
}  // namespace

void EventTime::SetLimits() {
    const EventManager& events = *EventManager::Instance();
    dailyLimit = events.eventInfo_Goals.endTime;
    // Without a special event the end is left empty, which does not read as a time and counts as
    // expired.
    if (events.currentEvent == SpecialEventType::ADVENTURE) eventLimit = events.eventInfo_Adventure.endTime;
    else if (events.currentEvent == SpecialEventType::JIGSAW_PUZZLE) eventLimit = events.eventInfo_Jigsaw.endTime;
    else eventLimit.clear();
    const engine::DateTime now = Now();
    dailyRemain = RemainTime(now, dailyLimit);
    eventRemain = RemainTime(now, eventLimit);
}

void EventTime::Initialize() {
    Debug::Log("");
    // The daily countdown counts down to the next midnight also while no special event runs.
    SetLimits();
    isInitialized = true;
}

void EventTime::EventTimeCount() {
    // Before Initialize the limits are empty and would look expired.
    if (isInitialized && EventManager::Instance()->onSpecialEvent) OneSecond();
}

bool EventTime::IsExpired(const std::string& endTime) { return EventStoredForm::IsExpired(endTime, Now()); }

void EventTime::OneSecond() {
    const engine::DateTime now = Now();
    // The daily end is tested first; once it has come the special end is not looked at, as the
    // restart covers both.
    if (IsExpired(dailyLimit)) {
        Debug::Log("[Expired] Daily Event");
    } else {
        dailyRemain.RefreshRemain(now);
        if (!IsExpired(eventLimit)) {
            eventRemain.RefreshRemain(now);
            return;
        }
        Debug::Log("[Expired] {0}", NameOf(EventManager::Instance()->currentEvent));
    }
    // Its last step sets this timer again with the new ends.
    EventManager::Instance()->Initialize();
}

// Refreshes the stored time before copying it out, so labels are current even when the tick is
// idle.
RemainTime EventTime::RemainOf(EventTimeType type) {
    RemainTime& remain = type == EventTimeType::DAILY ? dailyRemain : eventRemain;
    if (isInitialized) remain.RefreshRemain(Now());
    return remain;
}
