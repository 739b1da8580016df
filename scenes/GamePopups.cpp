/*
 * Gathers the popup list, its openers and the button manager under one "Popups" object, then
 * passes the list through the registration functions that fill it. The popup canvas is only
 * referenced, never created here, so the caller builds it first.
 */
#include "scenes/GamePopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "scenes/BonusPopups.h"
#include "scenes/CalendarScreen.h"
#include "scenes/CompletionRewardPopup.h"
#include "scenes/ConsentPopups.h"
#include "scenes/MiddlePopups.h"
#include "scenes/ResultPopups.h"
#include "scenes/RewardPopups.h"
#include "scenes/TutorialPopups.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"

namespace scenes {

namespace {

// The opener's own object hangs under the list, and only `defaultParent` ties it to the canvas.
// The canvas is dereferenced at once, so it must not be null.
PopupOpener* Opener(const char* name, engine::GameObject* list, engine::GameObject* popupCanvas) {
    auto* opener = engine::GameObject::Create(name, list)->AddComponent<PopupOpener>();
    opener->defaultParent = popupCanvas->transform();
    return opener;
}

}  // namespace

void BuildPopups(engine::Scene& scene, engine::GameObject* popupCanvas) {
    engine::GameObject* managers = engine::GameObject::CreateInScene("Popups", scene);
    RegisterMiddlePopups();
    RegisterResultPopups();
    engine::GameObject* listObject = engine::GameObject::Create("PopupList", managers);
    auto* list = listObject->AddComponent<PopupList>();
    // Five separate openers share the one canvas as their default parent.
    list->popupOpener_Fullscreen = Opener("PopupOpener_Fullscreen", listObject, popupCanvas);
    list->popupOpener_Main = Opener("PopupOpener_Main", listObject, popupCanvas);
    list->popupOpener_Game = Opener("PopupOpener_Game", listObject, popupCanvas);
    list->popupOpener_Game_CoinButton = Opener("PopupOpener_Game_CoinButton", listObject, popupCanvas);
    list->popupOpener_Small = Opener("PopupOpener_Small", listObject, popupCanvas);
    SetMiddlePopupNames(*list);
    // The calls given `*list` work on this one instance, so they can only follow its creation.
    RegisterTutorialPopups(*list, popupCanvas);
    RegisterRewardPopups(*list);
    RegisterBonusPopups(*list);
    RegisterCompletionRewardPopup(*list);
    RegisterConsentPopups(*list, popupCanvas);
    RegisterCalendarPopups();
    // Assigned after the registrations, so this name stands whatever they put in the field.
    list->fullscreen_Clear = std::string(kClearPopupName);
    engine::GameObject::Create("MainButtonManager", managers)->AddComponent<MainButtonManager>();
}

}  // namespace scenes
