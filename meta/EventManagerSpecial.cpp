// The special event: a seven-day jigsaw puzzle when the picker can make one, else a three-day adventure;
// one follows the other without a gap while content lasts.
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

// Ends with a special event running or with the choice exhausted. The stored count is loaded first
// because CreateEventInfo_Jigsaw tests it for 0. The debug cases remove the running event before
// they ask the picker, and only the NONE case tries to restore the stored one.
void EventManager::StartSpecialEvent() {
    specialEventCount = UserData::LoadData(EventDefine::key_eventInfo_Count_Special, 0);
    debugRefresh = false;
    RandomManager& picker = *RandomManager::Instance();
    switch (debugEvent) {
        case SpecialEventType::DEBUG_RESET:
            Remove_SpecialEvent();
            debugRefresh = true;
            break;
        case SpecialEventType::ADVENTURE:
            Remove_SpecialEvent();
            // If the picker has no adventure, debugRefresh stays false and the request falls
            // through to the general choice at the end.
            if (picker.CanCreateAdventureSet()) {
                SetDailyButtonSize(gameModeButtonSize_Default);
                CreateEventInfo_Adventure(EventDefine::Adventure_Day);
                debugRefresh = true;
            }
            break;
        case SpecialEventType::JIGSAW_PUZZLE:
            Remove_SpecialEvent();
            if (picker.CanCreateJigsawSet()) {
                SetDailyButtonSize(gameModeButtonSize_Default);
                CreateEventInfo_Jigsaw(EventDefine::Jigsaw_Day);
                debugRefresh = true;
            }
            break;
        case SpecialEventType::NONE: CheckCurrent_SpecialEvent(); break;
    }
    // The common way out for all cases: Remove_SpecialEvent leaves onSpecialEvent false, so an
    // ended event, an unreadable record and a debug request that could not be met all get a new
    // event here.
    if (!onSpecialEvent) CreateNew_SpecialEvent();
}

// The stored type selects the loader. 0, which Remove_SpecialEvent writes, and any number without
// a case clear whatever records are left.
void EventManager::CheckCurrent_SpecialEvent() {
    switch (static_cast<SpecialEventType>(UserData::LoadData(EventDefine::key_eventInfo_Type, 0))) {
        case SpecialEventType::ADVENTURE: LoadEventInfo_Adventure(); break;
        case SpecialEventType::JIGSAW_PUZZLE: LoadEventInfo_Jigsaw(); break;
        default: Remove_SpecialEvent(); break;
    }
}

// The jigsaw is asked for first, so an adventure comes only when no jigsaw set can be made. With
// neither, the daily button takes its big size and the state says that no event runs.
void EventManager::CreateNew_SpecialEvent() {
    RandomManager& picker = *RandomManager::Instance();
    if (picker.CanCreateJigsawSet()) {
        SetDailyButtonSize(gameModeButtonSize_Default);
        CreateEventInfo_Jigsaw(EventDefine::Jigsaw_Day);
    } else if (picker.CanCreateAdventureSet()) {
        SetDailyButtonSize(gameModeButtonSize_Default);
        CreateEventInfo_Adventure(EventDefine::Adventure_Day);
    } else {
        Debug::Log("Can Not Create Special Event");
        SetDailyButtonSize(gameModeButtonSize_Big);
        currentEvent = SpecialEventType::NONE;
        onSpecialEvent = false;
    }
}

void EventManager::CreateEventInfo_Jigsaw(int days) {
    Debug::Log("");
    // The first event ever is a jigsaw of the first theme's pictures 2, 3 and 4.
    if (specialEventCount == 0) RandomManager::Instance()->SetCurrentJigsawTheme(0);
    ++specialEventCount;
    eventItem_Jigsaw = std::make_unique<EventItem_Jigsaw>();
    eventItem_Jigsaw->CreateEvent(days);
}

// Raises the same count as the jigsaw, so once an adventure has been made, a later jigsaw no
// longer counts as the first event.
void EventManager::CreateEventInfo_Adventure(int days) {
    Debug::Log("");
    ++specialEventCount;
    eventItem_Adventure = std::make_unique<EventItem_Adventure>();
    eventItem_Adventure->CreateEvent(days);
}

namespace {

// A stored special event restored by its builder; an ended, missing or unreadable one is removed (the
// last with a warning) and a new one is chosen.
template <class Builder>
void RestoreSpecial(EventManager& events, std::unique_ptr<Builder>& builder, std::string_view key, const char* what) {
    const std::vector<std::string> list = UserData::LoadListString(key);
    // Element 1 is the end time, as in the goals' list; a list too short to hold it is treated as
    // expired.
    if (list.empty() || EventManager::IsExpired(list.size() > 1 ? list[1] : std::string())) {
        // Removal is all that happens here. StartSpecialEvent sees onSpecialEvent false afterwards
        // and makes the new event.
        events.Remove_SpecialEvent();
        return;
    }
    builder = std::make_unique<Builder>();
    if (!builder->LoadEvent(list)) {
        Debug::LogWarning("The stored {0} does not read; a new event is made", what);
        // This also resets the builder just made, because the reference is to the manager's own
        // member; it must not be used after this call.
        events.Remove_SpecialEvent();
    }
}

}  // namespace

void EventManager::LoadEventInfo_Jigsaw() {
    Debug::Log("");
    RestoreSpecial(*this, eventItem_Jigsaw, EventDefine::key_eventInfo_Jigsaw, "jigsaw event");
}

void EventManager::LoadEventInfo_Adventure() {
    Debug::Log("");
    RestoreSpecial(*this, eventItem_Adventure, EventDefine::key_eventInfo_Adventure, "adventure");
}

// Expects currentEvent and specialEventCount to be set already, since it stores both. The stored
// type is what lets CheckCurrent_SpecialEvent find the right loader at the next start.
void EventManager::SpecialEventStarted(const engine::Ref<engine::GameObject>& modeButton) {
    UserData::SaveData(EventDefine::key_eventInfo_Type, static_cast<int>(currentEvent));
    UserData::SaveData(EventDefine::key_eventInfo_Count_Special, specialEventCount);
    onSpecialEvent = true;
    ShowModeButton(modeButton, true);
}

// Clears both kinds whichever is running, so no leftover of one can meet a new event of the other.
// The count is kept: the next jigsaw is not taken for the first one.
void EventManager::Remove_SpecialEvent() {
    UserData::DeleteData(EventDefine::key_eventInfo_Jigsaw);
    // Each picture slot has its own level and clear record, with keys built from the slot number
    // starting at 0.
    for (int slot = 0; slot < EventDefine::Jigsaw_ImageCount; ++slot) {
        UserData::DeleteData(Format(EventDefine::key_eventInfo_Jigsaw_Level, slot));
        UserData::DeleteData(Format(EventDefine::key_eventInfo_Jigsaw_Clear, slot));
    }
    UserData::DeleteData(EventDefine::key_eventInfo_Adventure);
    UserData::DeleteData(EventDefine::key_eventInfo_Adventure_Level);
    UserData::SaveData(EventDefine::key_eventInfo_Type, 0);
    currentEvent = SpecialEventType::NONE;
    onSpecialEvent = false;
    eventItem_Jigsaw.reset();
    eventItem_Adventure.reset();
    // The removed event's record goes with it: a level started for it finds it gone.
    eventInfo_Jigsaw = EventInfo_Jigsaw();
    eventInfo_Adventure = EventInfo_Adventure();
}
