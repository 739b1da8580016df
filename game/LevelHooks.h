#pragma once
// The calls the level start, the reset, the clear, the fail and their exits make into the interface shell
// (windows, the black fade, the screen fit, the level map), the popups, the analytics and the
// game services, none of which stand in the game scene yet. Each member names its target and is empty until
// the scene fills it; an empty member does nothing (a query answers as noted). When a target lands, the
// caller reaches it directly and the member goes.
#include <functional>
#include <string>
#include <string_view>

struct LevelHooks {
    // ---- Interface shell: windows and the black fade ----
    // UIManager.OpenWindow(name): the window name, settling a little later.
    std::function<void(const std::string& name)> uiManagerOpenWindow;
    // UIManager.currentWindow = name, at once.
    std::function<void(const std::string& name)> uiManagerSetCurrentWindow;
    // UIManager.BlackOnOff(toGame): the black fade towards the game (true) or back to the home window.
    std::function<void(bool toGame)> uiManagerBlackOnOff;
    // UIManager.blackComplete: the fade stands at full black and has swapped the windows. Empty: there is
    // no fade, so nothing to wait for (true).
    std::function<bool()> uiManagerBlackComplete;
    // UIManager.blackComplete = false: the next reset waits for the next fade.
    std::function<void()> uiManagerClearBlackComplete;
    // UIManager.CloseWindow / OpenWindow of the main canvas and the cell box, queued for the fade's black.
    std::function<void()> uiManagerCloseMainCanvasAtFade;
    std::function<void()> uiManagerOpenMainCanvasAtFade;
    std::function<void()> uiManagerCloseCellBoxAtFade;
    // The black image over the board, shown before the fade back.
    std::function<void()> uiManagerShowBlackImage;
    // The booster bar slides in and the cancel bar out; the plus-shots button slides out.
    std::function<void()> uiManagerSlideBoosterBarIn;
    std::function<void()> uiManagerSlidePlusShotsOut;
    // UIManager.ResolutionSet: the screen fit for the level's width.
    std::function<void()> uiManagerResolutionSet;
    // UIManager.SetBackgroundImage(index).
    std::function<void(int index)> uiManagerSetBackgroundImage;
    // UIManager.RefreshMyItems: the booster and coin labels.
    std::function<void()> uiManagerRefreshMyItems;
    // UIManager.LevelScrollPosSet: the level map and the play button's marks.
    std::function<void()> uiManagerLevelScrollPosSet;
    // LevelButtonManager.ButtonUpdate on every button of the level map.
    std::function<void()> levelButtonsUpdate;
    // CoinButtonSetter.RefreshCoin: the coin label.
    std::function<void()> coinButtonRefreshCoin;

    // ---- Popups ----
    // PopupList.small_Start, small_Clear: the small banners of the start and the clear.
    std::function<void()> popupListOpenSmall_Start;
    std::function<void()> popupListOpenSmall_Clear;
    // PopupList.currentSmallPopupSetter: a small popup is still on screen. Empty: none (false).
    std::function<bool()> popupListSmallPopupOpen;
    // MainButtonManager.OpenPopup_GameReward(index, count): the first-clear reward (index 4 is coins).
    std::function<void(int index, int count)> mainButtonManagerOpenPopup_GameReward;
    // PopupList.fullscreen_Clear: the clear popup.
    std::function<void()> popupListOpenFullscreen_Clear;
    // PopupList.OpenPopup_Game(middle_Fail): the fail popup.
    std::function<void()> popupListOpenMiddle_Fail;
    // The open middle popup closes (after a continue is paid).
    std::function<void()> popupListCloseMiddlePopup;

    // ---- Analytics ----
    // SDKManager.SendAnalytics_I_Scene_Play / _Clear / _Fail, and _C_Scene_MoveMore with the continue's name.
    std::function<void()> sdkManagerSendAnalytics_I_Scene_Play;
    std::function<void()> sdkManagerSendAnalytics_I_Scene_Clear;
    std::function<void()> sdkManagerSendAnalytics_I_Scene_Fail;
    std::function<void(std::string_view moveMore)> sdkManagerSendAnalytics_C_Scene_MoveMore;
};
