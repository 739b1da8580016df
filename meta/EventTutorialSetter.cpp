/*
 * Runs the tutorial popup of an event screen from opening to closing. Awake registers the setter
 * with PopupList, and the close button or Escape leads to OnButton_Close, which stores the seen
 * flag, opens the window behind the popup and undoes the registration.
 */
#include "meta/EventTutorialSetter.h"

#include "engine/input/Input.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

void EventTutorialSetter::Awake() {
    // A popup already assigned is kept; otherwise the one on the same object is used.
    if (!popup) popup = GetComponent<Popup>();
    PopupList& popups = *PopupList::Instance();
    popups.SetCurrentPopupType(popupType);
    popups.SetCurrentEventTutorialSetter(this);
}

void EventTutorialSetter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void EventTutorialSetter::BackButton() {
    // While the window name is blank, Escape is ignored.
    if (!UIManager::Instance()->currentWindow.empty()) OnButton_Close();
}

void EventTutorialSetter::OnButton_Close() {
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    switch (popupType) {
        case PopupType::TUTORIAL_CALENDAR:
            UserData::SaveData("TUTORIAL_CALENDAR", true);
            ui.OpenWindow(GlobalDefine::window_calendar);
            break;
        case PopupType::TUTORIAL_ADVENTURE:
            UserData::SaveData("TUTORIAL_ADVENTURE", true);
            ui.OpenWindow(GlobalDefine::window_adventure);
            break;
        case PopupType::TUTORIAL_JIGSAW:
            UserData::SaveData("TUTORIAL_JIGSAW", true);
            ui.OpenWindow(GlobalDefine::window_jigsaw);
            break;
        // Other popup types store no flag and lead to the main window.
        default: ui.OpenWindow(GlobalDefine::window_main); break;
    }
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    PopupList& popups = *PopupList::Instance();
    // The entry is cleared only if it is still this setter, so one registered later is kept.
    if (popups.currentEventTutorialSetter.Get() == this) popups.SetCurrentEventTutorialSetter(nullptr);
    popups.currentPopupType = PopupType::NONE;
    popups.prevPopupType = PopupType::NONE;
    if (Popup* shown = popup.Get()) shown->Close();
}
