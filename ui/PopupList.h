#pragma once
// The scene's register of popups: the openers and template names set in the scene, the kinds of the
// popups opened last, the open middle popups (one under the other at most), the open clear popup, event
// tutorial and small banner, and the window name asked for last, which a popup copies when it is created
// to know its own window. Opening a popup formats its template's path into the right opener.
//
// The controllers on the templates register themselves here. Until their classes stand in the game they
// are held as plain components; a controller that closes tells which one it is, so the one under it comes
// back only when the one on top closed.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/SingletonMono.h"
#include "ui/PopupType.h"

class CoinButtonSetter;
class PopupOpener;

class PopupList final : public SingletonMono<PopupList> {
public:
    PopupType currentPopupType = PopupType::NONE;
    PopupType prevPopupType = PopupType::NONE;
    engine::Ref<engine::Component> currentMiddlePopupSetter, prevPopupSetter;
    engine::Ref<engine::Component> currentClearPopupSetter;
    engine::Ref<engine::Component> currentEventTutorialSetter;
    engine::Ref<engine::Component> currentSmallPopupSetter;
    bool smallPopupIsOn = false;
    std::string currentWindow;
    engine::Ref<CoinButtonSetter> coinButtonSetter;  // the top-bar coin button

    engine::Ref<PopupOpener> popupOpener_Fullscreen;
    std::string fullscreen_Format = "Prefabs/Popup/Main/Fullscreen.{0}";
    std::string fullscreen_Clear, fullscreen_Reward, fullscreen_Trophy, fullscreen_Jigsaw, fullscreen_Adventure,
        fullscreen_Calendar;

    engine::Ref<PopupOpener> popupOpener_Main;
    std::string middle_Main_Format = "Prefabs/Popup/Main/Middle.{0}";
    std::string middle_DailyBonus, middle_LuckySpin, middle_FreeCoin, middle_RateUs, middle_Quit;

    engine::Ref<PopupOpener> popupOpener_Game, popupOpener_Game_CoinButton;
    std::string middle_Game_Format = "Prefabs/Popup/Game/Middle.{0}";
    std::string middle_Pause, middle_Resume, middle_GameReward, middle_OutOfShots, middle_Fail, middle_ItemPlus,
        middle_MoreBubbles;

    engine::Ref<PopupOpener> popupOpener_Small;
    std::string small_Format = "Prefabs/Popup/Game/Small.{0}";
    std::string small_Start, small_Clear, small_Fail, small_Unlimited, small_BubbleDrop;

    engine::Ref<PopupOpener> popupOpener_Tutorial_Bubble;  // its template is set on the opener itself

    engine::Ref<PopupOpener> popupOpener_Tutorial_Item;
    std::string tutorial_Format = "Prefabs/Tutorial/Tutorial.{0}";
    std::array<std::string, 4> tutorial_item;  // template name by booster (ItemType order)

    engine::Ref<PopupOpener> popupOpener_agree;
    std::string agree_Format = "Prefabs/Popup/Agree/{0}";
    std::string agree_GDPR_EU, agree_GDPR_KO, agree_TRACKING_EU, agree_TRACKING_KO;

    void OpenPopup_Fullscreen(std::string_view name);
    void OpenPopup_Main(std::string_view name);
    void OpenPopup_Game(std::string_view name, bool coinButton);
    void OpenPopup_Small(std::string_view name);
    void OpenPopup_Tutorial_Item(int booster);
    void OpenPopup_Tutorial_Item(std::string_view name);
    void OpenPopup_Agree(std::string_view name);

    void SetCurrentPopupType(PopupType type);
    void RevertPopupType();
    // A live setter goes on top (the one on top, if alive, goes under it); null takes the top one away.
    void SetCurrentMiddlePopupSetter(engine::Component* setter);
    // The middle popup `setter` closed: the one under it comes back only when `setter` was on top; when it
    // was the one underneath it is forgotten; any other setter changes nothing.
    void CloseMiddlePopupSetter(engine::Component* setter);
    void SetCurrentClearPopupSetter(engine::Component* setter);
    void SetCurrentEventTutorialSetter(engine::Component* setter);
    void SetCurrentSmallSetter(engine::Component* setter);
    void SetCurrentWindow(std::string name);

private:
    static void Open(const engine::Ref<PopupOpener>& opener, std::string_view format, std::string_view name);
};
