/*
 * Builds, restores and saves the jigsaw event as one event list plus, for each of three picture
 * slots, a level list and a clear list under keys numbered 0 to 2. CreateEvent draws this data and
 * LoadEvent reads it back; both go through StartEvent, which parses first and only then updates
 * the picker, the themes, the manager's record and the stored lists. Later saves rewrite the event
 * list and at most one slot's clear flags, not the levels.
 */
#include "meta/EventItem_Jigsaw.h"

#include "engine/core/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/EventPeriod.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

namespace {

constexpr int kReserveDays = 30;

std::string LevelKey(std::size_t slot) { return Format(EventDefine::key_eventInfo_Jigsaw_Level, static_cast<int>(slot)); }
std::string ClearKey(std::size_t slot) { return Format(EventDefine::key_eventInfo_Jigsaw_Clear, static_cast<int>(slot)); }

}  // namespace

void EventItem_Jigsaw::CreateEvent(int days) {
    EventManager& events = *eventManager();
    RandomManager& picker = *randomManager();
    std::vector<int> pictures;
    // The first special event gets a fixed set of pictures, so the manager's count must already
    // include the event being made.
    if (events.specialEventCount == 1)
        pictures.assign(EventDefine::First_Jigsaw_Images.begin(), EventDefine::First_Jigsaw_Images.end());
    else
        pictures = picker.GetRandomJigsawList();
    // Forces the exact picture count the list layout needs: a short draw is filled up with 0, a
    // long one is cut.
    pictures.resize(EventDefine::Jigsaw_ImageCount, 0);
    const EventPeriod period = EventPeriod::FromNow(days);
    const std::size_t themeCount = gameThemes()->button_jigsaw.size();
    // Cycles through the button colours: with 4 of them, events 1 to 5 get 0, 1, 2, 3 and 0. The
    // check for an empty list avoids a modulo by zero.
    const int colorIndex = themeCount > 0 ? (events.specialEventCount - 1) % static_cast<int>(themeCount) : 0;

    std::vector<std::string> list{period.start, period.end, picker.currentJigsawTheme};
    for (int picture : pictures) list.push_back(std::to_string(picture));
    // Five zeros separate the pictures from the colour index; the order must stay in step with
    // what FromStored reads.
    for (int i = 0; i < 5; ++i) list.emplace_back("0");
    list.push_back(std::to_string(colorIndex));

    std::array<std::vector<int>, 3> levels, clears;
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        levels[slot] = picker.GetRandomLevelList(EventDefine::Jigsaw_PieceCount_Total[slot], EventDefine::Jigsaw_PieceCount_Pixel[slot]);
        clears[slot].assign(levels[slot].size(), 0);
        // Reserved before the next picture draws, so the pictures share no level while fresh ones last.
        userData()->SaveUsedInfo_Level(levels[slot], kReserveDays);
    }
    StartEvent(list, levels, clears);
}

bool EventItem_Jigsaw::LoadEvent(const std::vector<std::string>& list) {
    std::array<std::vector<int>, 3> levels, clears;
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        levels[slot] = UserData::LoadListInt(LevelKey(slot));
        clears[slot] = UserData::LoadListInt(ClearKey(slot));
    }
    return StartEvent(list, levels, clears);
}

bool EventItem_Jigsaw::StartEvent(const std::vector<std::string>& list, const std::array<std::vector<int>, 3>& levelLists,
                                  const std::array<std::vector<int>, 3>& clearLists) {
    std::optional<EventInfo_Jigsaw> record = EventInfo_Jigsaw::FromStored(list, levelLists, clearLists);
    // Leaves before any shared state is touched, so a list that does not parse keeps the running
    // event.
    if (!record) return false;
    EventManager& events = *eventManager();
    RandomManager& picker = *randomManager();
    events.currentEvent = SpecialEventType::JIGSAW_PUZZLE;
    picker.currentJigsawTheme = record->theme;
    const int themeIndex = RandomManager::GetThemeIndex(record->theme);
    if (themeIndex >= 0) {
        picker.SetCurrentJigsawTheme(themeIndex);
    } else {
        // A theme this build does not know keeps its own word as its name and is not reserved.
        Debug::LogWarning("Unknown jigsaw theme \"{0}\"", record->theme);
        picker.currentJigsawThemeIndex = -1;
        picker.currentJigsawTheme_Localized = record->theme;
    }
    gameThemes()->SetCurrentTheme_Jigsaw(record->themeColorIndex);
    // The record is moved from here on, so its theme and colour index had to be used above; the
    // code below reads the manager's copy.
    events.eventInfo_Jigsaw = std::move(*record);

    UserData& user = *userData();
    const EventInfo_Jigsaw& jigsaw = events.eventInfo_Jigsaw;
    // Each plate shares its slot number with a picture and a pair of keys. This runs on loading
    // too, so the lists just read are written back.
    for (std::size_t slot = 0; slot < jigsaw.jigsawPlate.size(); ++slot) {
        user.SaveUsedInfo_Jigsaw(jigsaw.imageList[slot], jigsaw.theme, kReserveDays);
        UserData::SaveList(LevelKey(slot), jigsaw.jigsawPlate[slot].levelList);
        UserData::SaveList(ClearKey(slot), jigsaw.jigsawPlate[slot].clearList);
    }
    if (themeIndex >= 0) user.SaveUsedInfo_Theme(jigsaw.theme, kReserveDays);
    UserData::SaveList(EventDefine::key_eventInfo_Jigsaw, list);
    events.SpecialEventStarted(events.gameModeButtonJigsaw);
    return true;
}

void EventItem_Jigsaw::SaveEvent() { UserData::SaveList(EventDefine::key_eventInfo_Jigsaw, eventManager()->eventInfo_Jigsaw.ToStored()); }

void EventItem_Jigsaw::SaveEvent(int jigsawIndex) {
    const EventInfo_Jigsaw& jigsaw = eventManager()->eventInfo_Jigsaw;
    // An index outside the plates, such as -1, skips the piece flags, but the event list is still
    // saved.
    if (jigsawIndex >= 0 && static_cast<std::size_t>(jigsawIndex) < jigsaw.jigsawPlate.size())
        UserData::SaveList(ClearKey(static_cast<std::size_t>(jigsawIndex)), jigsaw.jigsawPlate[static_cast<std::size_t>(jigsawIndex)].clearList);
    SaveEvent();
}
