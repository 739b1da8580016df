// The developer buttons: every event record wiped, or a special event of a chosen kind made now.
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "meta/AdventureManager.h"
#include "meta/EventManager.h"
#include "meta/JigsawManager.h"

// The summary list has to be read before it is deleted, because its month names are the only
// source here for the keys of the months' level and clear records. The name "202403" fills both
// key formats with 2024 and 3.
void EventManager::OnClick_ResetEventInfo() {
    Debug::Log("<color=yellow>[Debug] Reset EventInfo</color>");
    for (const std::string& name : UserData::LoadListString(EventDefine::key_eventInfo_Daily_Summary)) {
        UserData::DeleteData(Format(EventDefine::key_eventInfo_Daily_Level, GetYear(name), GetMonth(name)));
        UserData::DeleteData(Format(EventDefine::key_eventInfo_Daily_Clear, GetYear(name), GetMonth(name)));
    }
    UserData::DeleteData(EventDefine::key_eventInfo_Daily_Summary);
    eventItem_Calendar.reset();
    Remove_GeneralEvent();
    Remove_SpecialEvent();
    // With both counts at 0 the next start behaves like a first one: CheckCurrent_GeneralEvent
    // creates without loading, and a jigsaw made first takes theme 0.
    UserData::SaveData(EventDefine::key_eventInfo_Count_General, 0);
    UserData::SaveData(EventDefine::key_eventInfo_Count_Special, 0);
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
}

// Only records the wish in debugEvent, which StartSpecialEvent switches on. An index other than 0,
// 1 or 2 leaves the earlier wish in place and still runs Initialize.
void EventManager::OnClick_SetSpecialEvent(int index) {
    if (GameMode::Instance()->currentScene != SceneType::Main) return;
    switch (index) {
        case 0:
            Debug::Log("<color=yellow>[Debug] New Event : Jigsaw Puzzle</color>");
            debugEvent = SpecialEventType::JIGSAW_PUZZLE;
            break;
        case 1:
            Debug::Log("<color=yellow>[Debug] New Event : Adventure</color>");
            debugEvent = SpecialEventType::ADVENTURE;
            break;
        case 2:
            Debug::Log("<color=yellow>[Debug] New Event : Auto</color>");
            // DEBUG_RESET names no kind: the running event is removed and CreateNew_SpecialEvent
            // picks the next by its usual order.
            debugEvent = SpecialEventType::DEBUG_RESET;
            break;
        default: break;
    }
    Initialize();
}

// The running event decides which manager gets the call, so with no special event the button does
// nothing.
void EventManager::OnClick_EventClear() {
    if (GameMode::Instance()->currentScene != SceneType::Event) return;
    if (currentEvent == SpecialEventType::ADVENTURE) AdventureManager::Instance()->OnClickDebug_ClearLevel();
    else if (currentEvent == SpecialEventType::JIGSAW_PUZZLE) JigsawManager::Instance()->OnClickDebug_ClearPiece();
}
