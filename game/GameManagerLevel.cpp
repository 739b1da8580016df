// The road into a level and out of it: the start behind the black fade, the reset routine that waits for the
// grid and the fade's black, leaving a level, and the buttons of the clear and fail windows, which hand the
// next step to the fade (a level again, or the mode's home window).
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserDataHooks.h"
#include "game/CellMaker.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/PoolManager.h"
#include "meta/EventManager.h"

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
    CallHook(levelHooks.uiManagerCloseMainCanvasAtFade);
    CallHook(levelHooks.uiManagerBlackOnOff, true);
    CallHook(levelHooks.uiManagerSlideBoosterBarIn);
    CallHook(levelHooks.uiManagerOpenWindow, std::string(GlobalDefine::window_game_ready));
    CallHook(levelHooks.sdkManagerSendAnalytics_I_Scene_Play);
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
    auto black = [this] { return !levelHooks.uiManagerBlackComplete || levelHooks.uiManagerBlackComplete(); };
    co_await engine::WaitUntil{black};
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
    CallHook(levelHooks.uiManagerLevelScrollPosSet);
}

void GameManager::NextLevelEvent(int manualLevel) {
    goToNextLevel = true;
    CloseClearWindow();
    level = manualLevel;
    EventManager::Instance()->TakeLevelBooking();
    CallHook(levelHooks.uiManagerLevelScrollPosSet);
}

void GameManager::Retry() {
    goToNextLevel = true;
    CloseClearWindow();
}

void GameManager::CloseClearWindow() {
    CallHook(levelHooks.uiManagerRefreshMyItems);
    Debug::Log("currentType : {0} / canGetReward : {1}", TypeName(gameMode()->currentType), canGetReward);
    CloseFailWindow();
}

void GameManager::CloseFailWindow() {
    CallHook(levelHooks.uiManagerShowBlackImage);
    CallHook(levelHooks.uiManagerCloseCellBoxAtFade);
    CallHook(levelHooks.uiManagerBlackOnOff, false);
    GameEnd();
    CallHook(levelHooks.uiManagerOpenMainCanvasAtFade);
    CallHook(levelHooks.levelButtonsUpdate);
}

void GameManager::ReturnToMain() {
    GameEnd();
    isGameStarting = false;
    CallHook(levelHooks.uiManagerCloseCellBoxAtFade);
    CallHook(levelHooks.uiManagerOpenMainCanvasAtFade);
    CallHook(levelHooks.uiManagerBlackOnOff, false);
    CallHook(levelHooks.uiManagerOpenWindow, std::string(GlobalDefine::window_main));
}
