#pragma once
// The game scene's event hub. At start-up, and again whenever an event expires, it restores or makes every
// event in a fixed order: the special event (a jigsaw puzzle or an adventure), the calendar months, and the
// day's general events (four goals, the daily challenge, the secret level). It holds their records, the
// selected calendar day and the goals the last game moved; it books a won level into the events it was
// started for; it turns a daily-challenge or secret-level game back into its home mode on the way back to
// the main screen, and it starts the daily-challenge, calendar and event levels. Its operations live in
// files named by concern:
//   EventManager.cpp           creation, Initialize, the goals' snapshot
//   EventManagerSpecial.cpp    the jigsaw and adventure events
//   EventManagerGeneral.cpp    the calendar months and the day's general events, the goals moved
//   EventManagerCalendar.cpp   the selected day, the months, expiry and the save operations
//   EventManagerPlay.cpp       the play buttons, the level's booking ticket and the way back to the main screen
//   EventManagerBooking.cpp    a won level booked into its events
//   EventManagerDeveloper.cpp  the developer buttons
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/SingletonMono.h"
#include "game/GameType.h"
#include "meta/CalendarLevels.h"
#include "meta/EventInfo_Adventure.h"
#include "meta/EventInfo_Daily.h"
#include "meta/EventInfo_Goals.h"
#include "meta/EventInfo_Jigsaw.h"
#include "meta/EventInfo_Secret.h"
#include "meta/EventItem_Adventure.h"
#include "meta/EventItem_Calendar.h"
#include "meta/EventItem_Daily.h"
#include "meta/EventItem_Goals.h"
#include "meta/EventItem_Jigsaw.h"
#include "meta/EventItem_Secret.h"
#include "meta/EventManagerHooks.h"
#include "meta/EventTypes.h"
#include "meta/LevelBooking.h"

namespace engine {
class GameObject;
struct DateTime;
}  // namespace engine

class GoalsSetter;
class ToggleController;

class EventManager final : public SingletonMono<EventManager> {
public:
    SpecialEventType debugEvent = SpecialEventType::NONE;
    bool debugRefresh = false;
    engine::Vector2 gameModeButtonSize_Default{660, 170};
    engine::Vector2 gameModeButtonSize_Big{660, 230};

    int generalEventCount = 0;
    int specialEventCount = 0;
    bool onSpecialEvent = false;
    SpecialEventType currentEvent = SpecialEventType::NONE;

    std::vector<int> clearedGoalsList;  // goal kinds moved since the goals panel's last snapshot
    std::vector<int> cachedClearCount;
    bool cachedGoalsCleared = false;
    bool cachedCanPlaySecret = false;
    float cachedCalenderPercent = 0;

    int selectedYear = 0, selectedMonth = 0, selectedDay = 0;
    bool isDailyChallengeShortcut = false;

    std::vector<CalendarLevels> calendarLevels;  // newest month first
    EventInfo_Goals eventInfo_Goals;
    EventInfo_Daily eventInfo_Daily;
    EventInfo_Secret eventInfo_Secret;
    EventInfo_Jigsaw eventInfo_Jigsaw;
    EventInfo_Adventure eventInfo_Adventure;

    std::unique_ptr<EventItem_Calendar> eventItem_Calendar;
    std::unique_ptr<EventItem_Goals> eventItem_Goals;
    std::unique_ptr<EventItem_Daily> eventItem_Daily;
    std::unique_ptr<EventItem_Secret> eventItem_Secret;
    std::unique_ptr<EventItem_Jigsaw> eventItem_Jigsaw;
    std::unique_ptr<EventItem_Adventure> eventItem_Adventure;

    // Scene objects (absent ones are skipped).
    engine::Ref<engine::GameObject> gameModeButtonDaily, gameModeButtonJigsaw, gameModeButtonAdventure;
    engine::Ref<ToggleController> footerToggle;  // tab 1 is the daily-challenge calendar
    engine::Ref<GoalsSetter> mainGoalsSetter;
    EventManagerHooks hooks;

    // What the level in play was started for.
    LevelBooking levelBooking;

    void Awake() override;

    // ---- Life cycle (EventManager.cpp) ----
    void Initialize();
    void StartGeneralEvent();
    // The daily challenge's date is the selected day.
    bool isDailyChallenge() const;
    void RefreshCache();
    void RefreshClearCountCache();

    // ---- Special event (EventManagerSpecial.cpp) ----
    void StartSpecialEvent();
    void CheckCurrent_SpecialEvent();
    void CreateNew_SpecialEvent();
    void CreateEventInfo_Jigsaw(int days);
    void CreateEventInfo_Adventure(int days);
    void LoadEventInfo_Jigsaw();
    void LoadEventInfo_Adventure();
    void Remove_SpecialEvent();

    // ---- Calendar and general events (EventManagerGeneral.cpp) ----
    void CheckCurrent_Calendar();
    void CheckCurrent_GeneralEvent();
    void LoadEventInfo_General();
    void CreateEventInfo_General(int days);
    void Remove_GeneralEvent();
    void AddClearedGoals(GameType type, bool rewardLevel, bool hardLevel);
    void AddClearedGoals_UsedItem();

    // ---- Selection, months, expiry, saves (EventManagerCalendar.cpp) ----
    void SelectCalendar(const engine::DateTime& date);
    void SelectCalendar(int year, int month, int day);
    void SelectCalendarToday();
    CalendarLevels* GetCalendar(int year, int month);
    CalendarLevels* GetSelectedCalendar();
    // The selected day's level; -1 when its month is not stored.
    int GetSelectedCalandarLevel();
    static int GetYear(const std::string& name);
    static int GetMonth(const std::string& name);
    static bool IsExpired(const std::string& endTime);
    void SaveEventInfo_Goals();
    void SaveEventInfo_Daily();
    void SaveEventInfo_Secret();
    void SaveEventInfo_Adventure();
    void SaveEventInfo_Jigsaw();
    void SaveEventInfo_Jigsaw(int jigsawIndex);
    void SaveEventInfo_Calendar(const CalendarLevels& month);

    // ---- Play buttons and the way back (EventManagerPlay.cpp) ----
    void OnBackToMain();
    void OnClick_Play_Daily();
    void OnClick_Play_Calendar();
    // A jigsaw piece's level (the jigsaw screen's Play), and the adventure's current step.
    void PlayJigsawPiece(int page, int piece);
    // The jigsaw piece the next level start (or a developer clear) is for.
    void SelectJigsawPiece(int page, int piece);
    void OnClick_Play_Jigsaw();
    void OnClick_Play_Adventure();
    // Notes what the level starting now is played for (every level start from a button).
    void TakeLevelBooking();
    // The first uncovered piece of the page shown, or -1.
    int FirstOpenJigsawPiece(int page) const;

    // ---- A won level booked (EventManagerBooking.cpp) ----
    // The ticket of the level just won, or, for a clear booked outside a level (a developer clear), what
    // is selected now.
    LevelBooking BookingOfWonLevel(bool inLevel);
    void CountGoal(const LevelBooking& booking, GoalEventType goal);
    // The day's goals the level was started for are still the day's goals.
    bool GoalsStillRunning(const LevelBooking& booking) const;
    void BookCalendarClear(const LevelBooking& booking, int level);
    void BookSecretClear(const LevelBooking& booking);
    void BookJigsawClear(const LevelBooking& booking);
    void BookAdventureClear(const LevelBooking& booking);
    // A step of the running adventure won (its path button's booking).
    void BookAdventureStep(int step);
    void BookGoalsMoved(const LevelBooking& booking, GameType type, bool rewardLevel, bool hardLevel);
    // A booster fired: the item-use goal of the level's day counts one.
    void CountUsedItem();

    // ---- Developer buttons (EventManagerDeveloper.cpp) ----
    void OnClick_ResetEventInfo();
    void OnClick_SetSpecialEvent(int index);
    // On the event screen: the running event's next piece or step is won, as by a won level.
    void OnClick_EventClear();

private:
    // The jigsaw piece the next level start plays, set by the jigsaw's play button just before it.
    int pendingJigsawPage = -1, pendingJigsawPiece = -1;

    void ShowModeButton(const engine::Ref<engine::GameObject>& button, bool shown);
    // A jigsaw or adventure installed: its kind and the count stored, its mode button shown.
    void SpecialEventStarted(const engine::Ref<engine::GameObject>& modeButton);
    void SetDailyButtonSize(const engine::Vector2& size);
    friend class EventItem_Jigsaw;
    friend class EventItem_Adventure;
};
