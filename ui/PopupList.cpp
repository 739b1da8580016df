/*
 * Turns a template name into a path, puts it on the opener for that family of popups and lets the
 * opener create the popup. Beside that it records what is up: popup types with one step of
 * history, middle popups two deep, and single slots for the other controllers. The setters only
 * record; they open and close nothing.
 */
#include "ui/PopupList.h"

#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

void PopupList::Open(const engine::Ref<PopupOpener>& opener, std::string_view format, std::string_view name) {
    PopupOpener* target = opener.Get();
    // With no opener no popup will appear, so the window name is restored here, as the opener does
    // when its template is missing.
    if (!target) {
        Debug::LogWarning("No popup opener for " + Format(format, name));
        UIManager::Instance()->RestoreWindowForMissingPopup();
        return;
    }
    // The name X with the format "Prefabs/Popup/Main/Middle.{0}" gives
    // "Prefabs/Popup/Main/Middle.X". The path stays on the opener until the next call replaces it.
    target->popupPrefabPath = Format(format, name);
    target->OpenPopup();
}

void PopupList::OpenPopup_Fullscreen(std::string_view name) { Open(popupOpener_Fullscreen, fullscreen_Format, name); }

void PopupList::OpenPopup_Main(std::string_view name) { Open(popupOpener_Main, middle_Main_Format, name); }

void PopupList::OpenPopup_Game(std::string_view name, bool coinButton) {
    Open(coinButton ? popupOpener_Game_CoinButton : popupOpener_Game, middle_Game_Format, name);
}

void PopupList::OpenPopup_Small(std::string_view name) { Open(popupOpener_Small, small_Format, name); }

void PopupList::OpenPopup_Tutorial_Item(int booster) {
    // Checked as a signed number, before the cast would turn a negative booster into a huge index.
    if (booster < 0 || booster >= static_cast<int>(tutorial_item.size())) {
        Debug::LogWarning("Unexpected booster : {0}", booster);
        return;
    }
    OpenPopup_Tutorial_Item(tutorial_item[static_cast<std::size_t>(booster)]);
}

void PopupList::OpenPopup_Tutorial_Item(std::string_view name) {
    Open(popupOpener_Tutorial_Item, tutorial_Format, name);
}

void PopupList::OpenPopup_Agree(std::string_view name) { Open(popupOpener_agree, agree_Format, name); }

void PopupList::SetCurrentPopupType(PopupType type) {
    prevPopupType = currentPopupType;
    currentPopupType = type;
}

// One step back is all there is: after types A, B, C the first revert gives B and the second gives
// NONE.
void PopupList::RevertPopupType() {
    currentPopupType = prevPopupType;
    prevPopupType = PopupType::NONE;
}

void PopupList::SetCurrentMiddlePopupSetter(engine::Component* setter) {
    if (setter) {
        // Get() gives null for a destroyed setter, so a dead one does not go underneath. A third
        // popup pushes the lowest out: after A, B, C the slots hold C over B.
        prevPopupSetter = currentMiddlePopupSetter.Get();
        currentMiddlePopupSetter = setter;
    } else if (prevPopupSetter) {
        // The exchange empties the lower slot as its setter moves up, so one popup does not fill
        // both.
        currentMiddlePopupSetter = std::exchange(prevPopupSetter, {});
    } else {
        currentMiddlePopupSetter = {};
    }
}

void PopupList::CloseMiddlePopupSetter(engine::Component* setter) {
    if (!setter) return;
    if (currentMiddlePopupSetter == setter) {
        SetCurrentMiddlePopupSetter(nullptr);
    } else if (prevPopupSetter == setter) {
        prevPopupSetter = {};
    }
}

void PopupList::SetCurrentClearPopupSetter(engine::Component* setter) { currentClearPopupSetter = setter; }

void PopupList::SetCurrentEventTutorialSetter(engine::Component* setter) { currentEventTutorialSetter = setter; }

void PopupList::SetCurrentSmallSetter(engine::Component* setter) {
    currentSmallPopupSetter = setter;
    smallPopupIsOn = setter != nullptr;
}

void PopupList::SetCurrentWindow(std::string name) { currentWindow = std::move(name); }
