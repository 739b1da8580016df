// A won level booked into the events it was started for. The calendar day is the day selected when the
// level started, the daily challenge, the secret level, the goals and the special event are those that
// ran then: a record replaced since (by midnight or an expiry) takes none of it.
#include "foundation/Debug.h"
#include "game/TutorialManager.h"
#include "engine/core/Scene.h"
#include "meta/AdventureManager.h"
#include "meta/EventManager.h"
#include "meta/JigsawManager.h"
#include "meta/TrophyManager.h"

LevelBooking EventManager::BookingOfWonLevel(bool inLevel) {
    if (!inLevel || !levelBooking.taken) TakeLevelBooking();
    return levelBooking;
}

bool EventManager::GoalsStillRunning(const LevelBooking& booking) const {
    return eventItem_Goals && !booking.goalsStart.empty() && booking.goalsStart == eventInfo_Goals.startTime;
}

void EventManager::CountGoal(const LevelBooking& booking, GoalEventType goal) {
    if (GoalsStillRunning(booking)) eventInfo_Goals.CountUp(goal);
}

void EventManager::CountUsedItem() {
    AddClearedGoals_UsedItem();
    const LevelBooking booking = BookingOfWonLevel(true);
    if (!GoalsStillRunning(booking)) return;
    eventInfo_Goals.CountUp(GoalEventType::USE_ITEM_1);
    SaveEventInfo_Goals();
}

void EventManager::BookCalendarClear(const LevelBooking& booking, int level) {
    SelectCalendar(booking.year, booking.month, booking.day);
    CalendarLevels* month = GetSelectedCalendar();
    if (!month) {
        Debug::LogWarning("The calendar month {0} is not stored; the clear of day {1} is not booked",
                          CalendarLevels::NameOf(booking.year, booking.month), booking.day);
        return;
    }
    const bool daily = booking.dailyChallenge && eventItem_Daily && booking.dailyStart == eventInfo_Daily.startTime;
    // In the tutorial period the level gate may have played another level than the day's: the day keeps
    // the level that was played.
    TutorialManager& tutorials = *TutorialManager::Instance();
    if (!tutorials.TutorialCleared()) {
        tutorials.OverrideCalendarLevel(level);
        if (daily) tutorials.OverrideDailyLevel(level);
    }
    if (daily) {
        CountGoal(booking, GoalEventType::CLEAR_DAILY_1);
        eventInfo_Daily.SetClear();
        SaveEventInfo_Daily();
    } else if (booking.dailyChallenge) {
        Debug::Log("The daily challenge of {0} has ended; only its calendar day is booked", CalendarLevels::NameOf(booking.year, booking.month));
    }
    const bool wasComplete = month->IsComplete();
    month->SetClear(booking.day);
    SaveEventInfo_Calendar(*month);
    TrophyManager::Instance()->SetClearPercent(month->name, month->clearPercent);
    // The month's trophy is shown once: when this clear completed it.
    if (!wasComplete && month->IsComplete()) hooks.calendarManagerShowReward();
}

void EventManager::BookSecretClear(const LevelBooking& booking) {
    if (!eventItem_Secret || booking.secretStart.empty() || booking.secretStart != eventInfo_Secret.startTime) {
        Debug::Log("The secret level played has ended; its clear is not booked");
        return;
    }
    CountGoal(booking, GoalEventType::CLEAR_SECRET_LEVEL_1);
    eventInfo_Secret.SetClear();
    SaveEventInfo_Secret();
}

void EventManager::BookJigsawClear(const LevelBooking& booking) {
    CountGoal(booking, GoalEventType::CLEAR_EVENT_7);
    const bool sameEvent = currentEvent == SpecialEventType::JIGSAW_PUZZLE && booking.special == SpecialEventType::JIGSAW_PUZZLE &&
                           !booking.specialStart.empty() && booking.specialStart == eventInfo_Jigsaw.startTime;
    const int page = booking.jigsawPage;
    if (!sameEvent || page < 0 || static_cast<std::size_t>(page) >= eventInfo_Jigsaw.jigsawPlate.size()) {
        Debug::Log("The jigsaw piece played belongs to no running event; its clear is not booked");
        return;
    }
    eventInfo_Jigsaw.jigsawPlate[static_cast<std::size_t>(page)].ClearedPiece(booking.jigsawPiece);
    eventInfo_Jigsaw.CheckClear();
    SaveEventInfo_Jigsaw(page);
    // The jigsaw screen shows it, staging the reward of a picture this piece completed.
    if (JigsawManager* screen = engine::FindObjectOfType<JigsawManager>(true)) screen->PieceCleared(page, booking.jigsawPiece);
}

void EventManager::BookAdventureClear(const LevelBooking& booking) {
    CountGoal(booking, GoalEventType::CLEAR_EVENT_7);
    const bool sameEvent = currentEvent == SpecialEventType::ADVENTURE && booking.special == SpecialEventType::ADVENTURE &&
                           !booking.specialStart.empty() && booking.specialStart == eventInfo_Adventure.startTime;
    if (!sameEvent) {
        Debug::Log("The adventure played has ended; its clear is not booked");
        return;
    }
    BookAdventureStep(booking.adventureStep);
    if (AdventureManager* screen = engine::FindObjectOfType<AdventureManager>(true)) screen->StepCleared(booking.adventureStep);
}

void EventManager::BookAdventureStep(int step) {
    eventInfo_Adventure.SetClear(step);
    SaveEventInfo_Adventure();
}

void EventManager::BookGoalsMoved(const LevelBooking& booking, GameType type, bool rewardLevel, bool hardLevel) {
    if (!GoalsStillRunning(booking)) return;
    AddClearedGoals(type, rewardLevel, hardLevel);
    SaveEventInfo_Goals();
}
