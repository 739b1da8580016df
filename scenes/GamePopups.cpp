#include "scenes/GamePopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "scenes/BonusPopups.h"
#include "scenes/CalendarScreen.h"
#include "scenes/CompletionRewardPopup.h"
#include "scenes/ConsentPopups.h"
#include "scenes/MiddlePopups.h"
#include "scenes/ResultPopups.h"
#include "scenes/RewardPopups.h"
#include "scenes/TutorialPopups.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"

namespace scenes {

namespace {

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
    list->popupOpener_Fullscreen = Opener("PopupOpener_Fullscreen", listObject, popupCanvas);
    list->popupOpener_Main = Opener("PopupOpener_Main", listObject, popupCanvas);
    list->popupOpener_Game = Opener("PopupOpener_Game", listObject, popupCanvas);
    list->popupOpener_Game_CoinButton = Opener("PopupOpener_Game_CoinButton", listObject, popupCanvas);
    list->popupOpener_Small = Opener("PopupOpener_Small", listObject, popupCanvas);
    SetMiddlePopupNames(*list);
    RegisterTutorialPopups(*list, popupCanvas);
    RegisterRewardPopups(*list);
    RegisterBonusPopups(*list);
    RegisterCompletionRewardPopup(*list);
    RegisterConsentPopups(*list, popupCanvas);
    RegisterCalendarPopups();
    list->fullscreen_Clear = std::string(kClearPopupName);
    engine::GameObject::Create("MainButtonManager", managers)->AddComponent<MainButtonManager>();
}

void WirePopupHooks(GameManager& game) {
    WireTutorialHooks(game);
    WireConsentHooks(game);
    LevelHooks& hooks = game.levelHooks;
    hooks.popupListOpenSmall_Start = [] { PopupList::Instance()->OpenPopup_Small(PopupList::Instance()->small_Start); };
    hooks.popupListOpenSmall_Clear = [] { PopupList::Instance()->OpenPopup_Small(PopupList::Instance()->small_Clear); };
    hooks.popupListSmallPopupOpen = [] { return PopupList::Instance()->currentSmallPopupSetter.Get() != nullptr; };
    hooks.popupListOpenMiddle_Fail = [] { PopupList::Instance()->OpenPopup_Game(PopupList::Instance()->middle_Fail, false); };
    hooks.popupListOpenFullscreen_Clear = [] {
        PopupList::Instance()->OpenPopup_Fullscreen(PopupList::Instance()->fullscreen_Clear);
    };
    hooks.mainButtonManagerOpenPopup_GameReward = [](int index, int count) {
        MainButtonManager::Instance()->OpenPopup_GameReward(index, count);
    };
    game.tutorialManager()->hooks.mainButtonManagerOpenPopup_RateUs = [] { MainButtonManager::Instance()->OpenPopup_RateUs(); };
    // The continue paid by a rewarded video closes the out-of-shots popup that offered it.
    hooks.popupListCloseMiddlePopup = [] {
        if (auto* setter = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get()))
            setter->PopupClose();
    };
    game.openOutOfShots = [](int step) { MainButtonManager::Instance()->OpenPopup_OutOfShots(step); };
}

}  // namespace scenes
