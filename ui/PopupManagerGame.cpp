// The legacy panels' buttons of a level. Every handler blanks the window name before it acts (a second press
// finds nothing to do until the next name settles) and slides its panel out; a level left for the main
// screen always lands on "main", whatever the game mode.
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/GameType.h"
#include "ui/AnimTween.h"
#include "ui/ClearPopupSetter.h"
#include "ui/CoinPurchases.h"
#include "ui/PopupManager.h"
#include "ui/RewardVideo.h"
#include "ui/UIManager.h"

namespace {

// An unfilled hook tests false here and in the next helper, so the button still does its work and
// the press just goes unreported.
void ReportClear(std::string_view button) {
    if (const auto& report = ClearPopupSetter::hooks.sendAnalytics_C_Scene_Clear) report(button);
}

void ReportMoveMore(GameManager& game, std::string_view button) {
    if (const auto& report = game.levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore) report(button);
}

}  // namespace

// Shared start of leaving through the clear and fail panels. The flag goes up before any window
// closes, and a missing cell maker or cell box is skipped. The fail panel passes true to have the
// parent panel's object closed as well; the clear panel passes false and relies on
// CloseClearWindow later.
void PopupManager::LeaveLevel(bool hidePanel) {
    GameManager* game = Game();
    UIManager* ui = UIManager::Instance();
    game->awaitBackToMain = true;
    if (CellMaker* maker = game->cellMaker; maker && maker->cellBox) ui->CloseWindow(maker->cellBox);
    if (hidePanel)
        if (AnimTween* panel = parentPanel.Get()) ui->CloseWindow(panel->gameObject());
}

// The quit and free-reward handlers come through here. The cover is asked for before the main
// canvas opens, and both callers take it back with BlackOnOff(0) once the cell box is closed.
void PopupManager::CoverAndShowMain() {
    UIManager* ui = UIManager::Instance();
    ui->CoverWithBlack();
    if (engine::GameObject* main = ui->mainCanvas.Get()) ui->OpenWindow(main);
}

void PopupManager::OnButton_Game_Close() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
    Resume();
}

// Also the way out for OnButton_Game_Clear_Next outside the normal mode. The main window is opened
// before the clear window is closed and the level scroll is placed.
void PopupManager::OnButton_Game_Clear_Close() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    LeaveLevel(false);
    ScrollSound();
    ui->OpenWindow(GlobalDefine::window_main);
    Game()->CloseClearWindow();
    ui->LevelScrollPosSet();
    ReportClear("close");
}

void PopupManager::OnButton_Game_Clear_Retry() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_game_ready);
    Game()->Retry();
    ReportClear("retry");
}

void PopupManager::OnButton_Game_Clear_Next() {
    if (!Ready()) return;
    // Only the level road goes on to a next level; every other mode's level (adventure too) closes.
    if (GameMode::Instance()->currentType != GameType::Normal) {
        // Handed over before Blank(), because the close handler makes its own Ready() test and a
        // name blanked here would stop it. Such a press is reported as "close", not "next".
        OnButton_Game_Clear_Close();
        return;
    }
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_game_ready);
    Game()->NextLevel();
    ReportClear("next");
}

void PopupManager::OnButton_Game_Fail_Close() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    LeaveLevel(true);
    ScrollSound();
    ui->OpenWindow(GlobalDefine::window_main);
    Game()->CloseFailWindow();
    ui->LevelScrollPosSet();
    sdkManagerSendAnalytics_C_Scene_Fail("close");
}

// Restarts through DelayReset, where the clear panel's retry uses Retry, and sets BlackOnOff(0)
// before the reset.
void PopupManager::OnButton_Game_Fail_Retry() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    ScrollSound();
    ui->BlackOnOff(0);
    Game()->DelayReset();
    ui->OpenWindow(GlobalDefine::window_game_ready);
    sdkManagerSendAnalytics_C_Scene_Fail("retry");
}

// Declining the offer leads to the fail window; the level itself is not ended here.
void PopupManager::OnButton_Game_OutOfShots_Close() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_fail);
    ReportMoveMore(*Game(), "close");
}

void PopupManager::OnButton_Game_OutOfShots_Plus(std::string_view analyticsLabel) {
    if (!Ready()) return;
    GameManager* game = Game();
    UIManager* ui = UIManager::Instance();
    // Keeps the name that Blank() is about to wipe, so that a refused purchase can put it back.
    // Taken after Blank(), it would hold nothing to restore.
    currentWindow = ui->currentWindow;
    Blank();
    // The panels ask for a coin more than the continue's price.
    const int price = coin_purchase::ContinuePrice(*game);
    // A negative price is refused whatever the player holds. With a price of 10, 10 coins are
    // refused and 11 go through.
    if (price < 0 || game->coin <= price) {
        // The panel is still up after a refusal, so its name has to return or its buttons would go
        // on finding nothing to do.
        ui->currentWindow = currentWindow;
        return;
    }
    coin_purchase::PayContinue(*game, analyticsLabel);
    SlideOut();
    ScrollSound();
}

// Retry from inside a running level: unlike the fail panel's retry it also calls Resume, after the
// reset is requested, and it sends no report.
void PopupManager::OnButton_Game_Retry() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    ui->BlackOnOff(0);
    Game()->DelayReset();
    Resume();
    ScrollSound();
    ui->OpenWindow(GlobalDefine::window_game_ready);
}

// Gives the level up midway. The main canvas is opened under the cover before the cell box closes,
// and GameEnd runs before the main window opens, with the level scroll placed last.
void PopupManager::OnButton_Game_Quit() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    Game()->awaitBackToMain = true;
    CoverAndShowMain();
    if (CellMaker* maker = Game()->cellMaker; maker && maker->cellBox) ui->CloseWindow(maker->cellBox);
    Resume();
    ScrollSound();
    ui->BlackOnOff(0);
    Game()->GameEnd();
    ui->OpenWindow(GlobalDefine::window_main);
    ui->LevelScrollPosSet();
}

void PopupManager::OnButton_Game_MoreBubbles() {
    if (!Ready()) return;
    GameManager* game = Game();
    UIManager* ui = UIManager::Instance();
    // Same keep, blank and restore as in OnButton_Game_OutOfShots_Plus; only a purchase that is
    // allowed slides the panel out.
    currentWindow = ui->currentWindow;
    Blank();
    if (!coin_purchase::CanBuyMoreBubbles(*game)) {
        ui->currentWindow = currentWindow;
        return;
    }
    coin_purchase::PayMoreBubbles(*game);
    SlideOut();
    ScrollSound();
}

// Buys one booster by its index. The affordability test comes before the payment, and a refusal
// restores the name; unlike the other purchases, a paid one does not slide the panel out here.
void PopupManager::OnButton_Game_ItemPlus(int booster) {
    if (!Ready()) return;
    GameManager* game = Game();
    UIManager* ui = UIManager::Instance();
    currentWindow = ui->currentWindow;
    Blank();
    if (!coin_purchase::CanBuyItem(*game, booster)) {
        ui->currentWindow = currentWindow;
        return;
    }
    coin_purchase::PayItem(*game, booster);
}

// Leaves for the main screen in nearly the same steps as OnButton_Game_Quit, but without Resume
// and without placing the level scroll.
void PopupManager::OnButton_Game_FreeReward() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    SlideOut();
    Game()->awaitBackToMain = true;
    ScrollSound();
    CoverAndShowMain();
    if (CellMaker* maker = Game()->cellMaker; maker && maker->cellBox) ui->CloseWindow(maker->cellBox);
    ui->BlackOnOff(0);
    Game()->GameEnd();
    ui->OpenWindow(GlobalDefine::window_main);
}

void PopupManager::OnButton_Game_TutorialOff() {
    if (!Ready()) return;
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_tutorialSplash);
    Game()->ItemTutorialSplash();
}

// Opens no window itself: what follows is left to NextTutorialCheck, which runs after
// TutorialShowed.
void PopupManager::OnButton_Game_BubbleTutorialOff() {
    if (!Ready()) return;
    SlideOut();
    ScrollSound();
    Game()->TutorialShowed();
    Game()->NextTutorialCheck();
}

void PopupManager::OnButton_Game_PiggySkip() { FindReference(); }

// Only asks for the video and pays nothing; the panel stays up. The slot is one of the RewardVideo
// constants.
void PopupManager::OnButton_RequestAD_RewardVideo(int slot) {
    if (!Ready()) return;
    RewardVideo::request(slot);
}
