/*
 * Handles the buttons of the popups shown during a level. Most handlers close the popup first,
 * then move the UI and the game on to what follows: back into the level, a fresh start, or the
 * home screen of the game type. Several empty currentWindow before that change, so no window
 * counts as settled until the name is set again.
 */
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "services/SDKManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

// The level is left for the home screen of the game type: the board goes at the next full black.
void LeaveLevel(GameManager& game, UIManager& ui) {
    game.awaitBackToMain = true;
    // The maker is tested before its box is read; when either is absent, leaving only raises the
    // flag.
    if (CellMaker* maker = game.cellMaker; maker && maker->cellBox) ui.CloseWindow(maker->cellBox);
}

// The fail popup's choice, for the analytics.
void ReportFail(std::string_view choice) {
    // A scene without an SDKManager drops the report.
    if (SDKManager* sdk = engine::FindObjectOfType<SDKManager>()) sdk->SendAnalytics_C_Scene_Fail(choice);
}

}  // namespace

void MiddlePopupSetter::OnButton_Game_Close() { CloseTo(GlobalDefine::window_in_game); }

void MiddlePopupSetter::OnButton_Game_Retry() {
    PopupClose();
    UIManager* ui = UIManager::Instance();
    // Handlers that compare this name with their own window, such as
    // PanelRewardSetter::BackButton, ignore the back key while it is empty.
    ui->currentWindow.clear();
    ui->BlackOnOff(0);
    GameManager::Instance()->DelayReset();
    ui->OpenWindow(GlobalDefine::window_game_ready);
}

void MiddlePopupSetter::OnButton_Game_Quit() {
    PopupClose();
    UIManager* ui = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    ui->currentWindow.clear();
    ui->CoverWithBlack();
    // The main canvas is opened as an object, not by window name, and skipped when it is gone. The
    // window of the game type follows below, after GameEnd.
    if (engine::GameObject* main = ui->mainCanvas.Get()) ui->OpenWindow(main);
    LeaveLevel(*game, *ui);
    ui->BlackOnOff(0);
    game->GameEnd();
    game->gameMode()->OpenWindow_PerGameType();
    ui->LevelScrollPosSet();
}

void MiddlePopupSetter::OnButton_Game_Fail_Close() {
    PopupClose();
    UIManager* ui = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    ui->currentWindow.clear();
    LeaveLevel(*game, *ui);
    game->gameMode()->OpenWindow_PerGameType();
    game->CloseFailWindow();
    ui->LevelScrollPosSet();
    ReportFail("close");
}

void MiddlePopupSetter::OnButton_Game_Fail_Retry() {
    // The plain retry does all the work and this adds the report, so a retry through
    // OnButton_Game_Retry itself sends no fail choice.
    OnButton_Game_Retry();
    ReportFail("retry");
}

void MiddlePopupSetter::OnButton_Game_OutOfShots_Close() {
    PopupClose();
    UIManager::Instance()->currentWindow.clear();
    GameManager* game = GameManager::Instance();
    game->OutOfShotsFail();
    // This choice goes out through the level's hook, after the fail has been handled, and not
    // through ReportFail.
    game->levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore("close");
}

void MiddlePopupSetter::OnButton_Game_Reward_Close() {
    if (closed) return;  // a second tap while it shrinks away must not open a second clear popup
    CloseTo(GlobalDefine::window_clear);
    PopupList* popups = PopupList::Instance();
    // PopupList puts the name into its path format: a template named "Clear" would load from
    // "Prefabs/Popup/Main/Fullscreen.Clear".
    popups->OpenPopup_Fullscreen(popups->fullscreen_Clear);
}

void MiddlePopupSetter::OnButton_Game_TutorialOff() {
    PopupClose();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_tutorialSplash);
    GameManager::Instance()->ItemTutorialSplash();
}

void MiddlePopupSetter::OnButton_Game_BubbleTutorialOff() {
    PopupClose();
    GameManager* game = GameManager::Instance();
    game->TutorialShowed();
    game->NextTutorialCheck();
}

void MiddlePopupSetter::OnButton_Help_TutorialOff() {
    PopupClose();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_help);
}
