#pragma once
// The calendar screen's month grid: 37 day cells in weeks that start on Sunday, the year and the month's
// name, day selection by tap, and moves to the next month, the previous month, today or a given day. Day d
// of the shown month lies in cell d + dayOffset (cells counted from 1), dayOffset being the weekday of day 1
// (Sunday 0). Days up to today are open to tap, later ones are shown closed. Every move is told to the owner
// through its callbacks; the owner decides which days can be played.
//
// The grid also keeps a list of events per day, which the game never fills: a day with events would keep
// its cell as the owner left it and count them on the event label.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CleanButton;
class SlotSetter;

class MonthCalendar final : public engine::Component {
public:
    // The grid's position, copied to every callback.
    struct TimeObj {
        int year = 2000;
        int month = 1;
        int day = 1;
        int totalDays = 31;
        std::string dayOfWeek = "Saturday";  // the selected day's weekday, in English
        int dayOffset = 6;                   // the column of day 1: Sunday 0 .. Saturday 6
    };
    using EventList = std::vector<std::string>;
    using Callback = std::function<void(TimeObj)>;

    static constexpr int max_day_slots = 37;

    std::vector<engine::Ref<SlotSetter>> slotSetterList;  // cell n (from 1) is element n - 1
    int current_UiStyle = 3;
    engine::Ref<engine::GameObject> label_year, label_month, label_numberEvents;
    engine::Ref<engine::Image> theme_Header, theme_SubHeader, theme_Body, theme_Footer, theme_Left_btn, theme_Right_btn,
        theme_Calendar_Btn;
    engine::Ref<engine::Text> theme_Year, theme_Month, theme_Day_Title1, theme_Day_Title2, theme_NumberEvents, theme_Events;
    engine::Ref<CleanButton> btn_nextMonth, btn_prevMonth, btn_calendar;
    TimeObj currentTime;

    // year -> month -> day -> that day's events.
    static inline std::map<int, std::map<int, std::map<int, EventList>>> events_list;

    void initMonthCalendar();
    void setUIStyle(int style);
    // The grid's position becomes today on the local clock.
    void setCurrentTime();
    void setCurrentTime(TimeObj& time) const;
    void updateCalendar(int month, int year);
    void refreshCalendar();
    void populateAllSlot(int month, int year);
    void disableAllSlot();

    static std::string getMonthStringFromNumber(int month);
    static std::string getDayOfWeek(int year, int month, int day);
    static int getIndexOfFirstSlotInMonth(int year, int month);
    // The date is today or earlier on the local clock.
    static bool IsBeforeToday(int year, int month, int day);

    void markSelectionDay(int day);
    void unmarkSelctionDay(int day);
    void disableSlot(int n);
    void setNormalSlot(int n);
    void setNormalSlot(int n, int year, int month, int day);
    void setEventSlot(int n);
    void changeTextSlot(int n, const std::string& text);
    // The day number cell n shows, 0 when it shows none.
    int getDayInSlot(int n) const;

    void evtListener_NextMonth();
    void evtListener_PreviousMonth();
    void evtListener_GoToNowday();
    void evtListener_GoToDay(int newDay);
    // A day cell's button was pressed: `pressed` is the cell, named with a five-character prefix and its
    // cell number ("Slot_12").
    void evtListener_DaySelected(const engine::GameObject* pressed);

    void addEvent(int year, int month, int day, const std::string& event);
    void removeEvent(int year, int month, int day, const std::string& event);
    void removeAllEventOfDay(int year, int month, int day);
    void removeAllCalendarEvents();
    const EventList* getEventList(int year, int month, int day) const;
    bool checkEventExist(int year, int month, int day) const;
    void updateUiLabelEvents(int year, int month, int day);

    void setCallback_OnDaySelected(Callback callback) { delegate_ondayselected = std::move(callback); }
    void setCallback_OnEventSelected(std::function<void(TimeObj, const EventList&)> callback) {
        delegate_oneventselected = std::move(callback);
    }
    void setCallback_OnMonthChanged(Callback callback) { delegate_onmonthchanged = std::move(callback); }
    void setCallback_OnNowday(Callback callback) { delegate_onnowday = std::move(callback); }

private:
    SlotSetter* Slot(int n) const;
    static EventList* Find(int year, int month, int day);
    // Moves to month `month` of `year` on day 1 and tells the owner.
    void GoToMonth(int year, int month);

    Callback delegate_ondayselected, delegate_onmonthchanged, delegate_onnowday;
    std::function<void(TimeObj, const EventList&)> delegate_oneventselected;
};
