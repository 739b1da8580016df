#pragma once
// The calls the level gate and the level-start tutorials make into the popups, the interface shell and the
// level start, which are not in the game yet. Each member names its target and is empty
// until the scene fills it; an empty member does nothing (a query answers as noted). When a target lands,
// the caller reaches it directly and the member goes.
#include <functional>
#include <string>

struct TutorialHooks {
    // ---- Popups ----
    // MainButtonManager.OpenPopup_RateUs: the rating popup.
    std::function<void()> mainButtonManagerOpenPopup_RateUs;
    // MainButtonManager.OpenPopup_TutorialBubble_0 / _1 (kind): a base or overlay kind's tutorial.
    std::function<void(int kind)> mainButtonManagerOpenPopup_TutorialBubble_0;
    std::function<void(int kind)> mainButtonManagerOpenPopup_TutorialBubble_1;
    // PopupList.OpenPopup_Tutorial_Item (booster): a booster's tutorial.
    std::function<void(int booster)> popupListOpenPopup_Tutorial_Item;
    // PopupList.small_Unlimited: the small banner saying the booster is free for this level.
    std::function<void()> popupListOpenSmall_Unlimited;

    // ---- Interface shell ----
    // UIManager.OpenWindow(name); UIManager.currentWindow = name; UIManager.TimePause(paused).
    std::function<void(const std::string& name)> uiManagerOpenWindow;
    std::function<void(const std::string& name)> uiManagerSetCurrentWindow;
    std::function<void(bool paused)> uiManagerTimePause;

    // ---- Level start ----
    // GameManager.GameStart: opens GameManager.level behind the black fade.
    std::function<void()> gameManagerGameStart;
};
