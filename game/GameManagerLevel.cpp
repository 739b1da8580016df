// The road into a level and out of it: the start behind the black fade, the reset routine that waits for the
// grid and the fade's black, leaving a level, and the buttons of the clear and fail windows, which hand the
// next step to the fade (a level again, or the mode's home window).
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/PoolManager.h"
#include "meta/EventManager.h"
#include "ui/LevelButtonManager.h"
#include "ui/UIManager.h"

namespace {

void HideLevelTutorialBoxes(GameManager& game) {
    for (engine::GameObject* box : game.levelTutorialBox)
        if (box) box->SetActive(false);
}

// The game type as the log names it.
std::string_view TypeName(GameType type) {
    switch (type) {
        case GameType::Normal: return "Normal";
        case GameType::Calendar: return "Calendar";
        case GameType::Collections: return "Collections";
        case GameType::Daily: return "Daily";
        case GameType::Secret: return "Secret";
        case GameType::Jigsaw: return "Jigsaw";
        case GameType::Adventure: return "Adventure";
    }
    return "Normal";
}

}  // namespace

void GameManager::GameStart() {
    Debug::Log("{0}", level);
    inGame = true;
    DelayReset();
    UIManager* ui = Shell();
    ShowLevelAtFade();
    // The level start is fade 1: it does not hand over to the main screen at full black.
    ui->BlackOnOff(1);
    ui->SlideBoosterBarIn();
    ui->OpenWindow(GlobalDefine::window_game_ready);
    levelHooks.sdkManagerSendAnalytics_I_Scene_Play();
}

UIManager* GameManager::Shell() const { return uiManager ? uiManager : UIManager::Instance(); }

void GameManager::ShowLevelAtFade() {
    UIManager* ui = Shell();
    ui->CloseWindow(ui->mainCanvas.Get());
    ui->OpenWindow(ui->inGameCanvas.Get());
}

void GameManager::ShowMainAtFade() {
    UIManager* ui = Shell();
    ui->OpenWindow(ui->mainCanvas.Get());
    ui->CloseWindow(ui->inGameCanvas.Get());
}

void GameManager::HideCellBoxAtFade() {
    if (cellMaker) Shell()->CloseWindow(cellMaker->cellBox);
}

void GameManager::RefreshLevelButtons() {
    if (!poolManager) return;
    for (LevelButtonManager* button : poolManager->levelButtonPool)
        if (button) button->ButtonUpdate();
}

void GameManager::DelayReset() {
    // One reset at a time: a newer start replaces one still waiting for its fade, but a reset that is
    // already rewriting the level finishes.
    if (!resetRunning) StopCoroutine(ieDelayReset);
    engine::RoutineHandle started = StartCoroutine(DelayResetCoroutine());
    if (started.IsRunning()) ieDelayReset = std::move(started);
}

engine::Routine GameManager::DelayResetCoroutine() {
    levelData.clear();
    HideLevelTutorialBoxes(*this);
    co_await resetDelay;
    // The reset rewrites every cell of the store: it waits for the build and for rows still being added.
    if (CellMaker* maker = cellMaker)
        while (maker->isGridLoading || maker->isLoading) co_await gridLoadingDelay;
    const UIManager* ui = Shell();
    co_await engine::WaitUntil{[ui] { return ui->blackComplete; }};
    resetRunning = true;
    Reset();
    resetRunning = false;
}

void GameManager::GameEnd() {
    clear = false;
    isPixelLevel = false;
    inGame = false;
    StopCoroutine(ieLevelClearCoroutine);
    StopCoroutine(ieShowGameClearWindow);
    StopCoroutine(ieLevelFail);
    if (poolManager)
        for (const engine::Ref<DropBubbleControl>& copy : poolManager->dropBubblePool)
            if (DropBubbleControl* shown = copy.Get()) shown->gameObject()->SetActive(false);
    HideLevelTutorialBoxes(*this);
}

void GameManager::NextLevel() {
    goToNextLevel = true;
    CloseClearWindow();
    ++level;
    // A new level starts: its clear is booked into what runs now (a retry keeps the level's own).
    EventManager::Instance()->TakeLevelBooking();
    Shell()->LevelScrollPosSet();
}

void GameManager::NextLevelEvent(int manualLevel) {
    goToNextLevel = true;
    CloseClearWindow();
    level = manualLevel;
    EventManager::Instance()->TakeLevelBooking();
    Shell()->LevelScrollPosSet();
}

void GameManager::Retry() {
    goToNextLevel = true;
    CloseClearWindow();
}

void GameManager::CloseClearWindow() {
    Shell()->RefreshMyItems();
    Debug::Log("currentType : {0} / canGetReward : {1}", TypeName(gameMode()->currentType), canGetReward);
    CloseFailWindow();
}

void GameManager::CloseFailWindow() {
    UIManager* ui = Shell();
    // The black covers the board before the fade swaps it for the main window.
    if (engine::Image* black = ui->blackImage.Get()) black->gameObject()->SetActive(true);
    HideCellBoxAtFade();
    ui->BlackOnOff(0);
    GameEnd();
    ShowMainAtFade();
    RefreshLevelButtons();
}

void GameManager::ReturnToMain() {
    GameEnd();
    isGameStarting = false;
    HideCellBoxAtFade();
    ShowMainAtFade();
    UIManager* ui = Shell();
    ui->BlackOnOff(0);
    ui->OpenWindow(GlobalDefine::window_main);
}
