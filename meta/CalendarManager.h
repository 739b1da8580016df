#pragma once
// The daily-challenge calendar screen (window "calendar"): one month of day cells, each day up to today
// holding a level to play. The player steps through the stored months with the pager or the arrows,
// selects a day up to today and plays it; every cleared day shows the picture of its board, and a month
// cleared to its last day opens the month-trophy popup the next time the screen comes up.
//
// The component lives for the whole game scene on the screen's object, shown with the window; the event
// manager and the trophy shelf hold it. Each time it is shown it goes to today (unless a calendar level was
// just played, when it stays on that month and day) and, when today is cleared already, on to the latest
// day of the month not yet cleared.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "meta/MonthCalendar.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Sprite;
}  // namespace engine

class CalendarLevels;
class DragSnapper;
class EventManager;
class GameManager;
class PopupList;
class UserData;

class CalendarManager final : public engine::Component {
public:
    static constexpr float kCellWidth = 100;

    std::vector<std::string> dailySummary;  // the stored months, as last read
    MonthCalendar::TimeObj currentTime;     // the grid's position
    bool playableMonth = false;
    bool playableDay = false;
    bool stayCurrent = false;  // keep the month and day shown when the screen comes up again
    int scrollTarget = 0;      // the pager's page after its last snap
    bool showReward = false;   // a month was just completed: its trophy shows when the screen comes up
    float safeRatio = 0;

    engine::Ref<MonthCalendar> mirraCalendar;
    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    engine::Ref<DragSnapper> dragSnapper;
    engine::Ref<engine::GameObject> playButton, prevButton, nextButton;
    std::shared_ptr<engine::Sprite> snapshotDefault;
    engine::WaitRealSeconds waitDelay{0.5};

    GameManager* gameManager() const;
    EventManager* eventManager() const;
    UserData* userData() const;
    PopupList* popupList() const;
    // The record of the month shown, or none when that month is not stored.
    CalendarLevels* currentCalendar() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetStayCurrent(bool stay) { stayCurrent = stay; }
    void RefreshSnapshot();
    void OnClick_PrevMonth();
    void OnClick_NextMonth();
    void OnClickDebug_ClearCalendar();
    void SetPlayable(bool shown);
    void SetNavigation(bool prev, bool next);
    void SetPrevButton(bool shown);
    void SetNextButton(bool shown);

    void SetCellsize();
    void RefreshCalendar();
    void RefreshPlayableMonth();
    void RefreshPlayableDay();
    void RefreshNavigation();
    void RefreshEvent();
    void CalendarReset();
    void MoveToLatestDay_NonCleared();
    int GetLatestDay_NonCleared() const;
    int GetLatestDay_Playable() const;
    bool ExistsPrevMonth() const;
    bool ExistsNextMonth() const;
    static bool IsBeforeToday(int year, int month, int day) { return MonthCalendar::IsBeforeToday(year, month, day); }

    // The grid's callbacks.
    void OnDayUpdated(MonthCalendar::TimeObj time);
    void OnMonthUpdated(MonthCalendar::TimeObj time);
    void OnBackHome(MonthCalendar::TimeObj time);
    // The pager's: a snap towards a lower page shows the month before, towards a higher one the month after
    // (the screen's own jump back to the last page, when it comes up on today, moves no month).
    void OnSnapStart(int newTarget);
    void OnSnapComplete(int newTarget);

    void RemoveAllSnapshots();
    void LoadAllSnapshots();
    void LoadSnapshot(int dayIndex);

    engine::Routine Co_ShowRewardPopup();

private:
    bool placing = false;  // the pager is being put back on its last page
    // Takes the grid's position and selects its date in the event manager.
    void FollowGrid(const MonthCalendar::TimeObj& time);
};
