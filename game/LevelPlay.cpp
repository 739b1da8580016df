#include "game/LevelPlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/Debug.h"
#include "game/BubbleShooter.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"

// Stopping the earlier routine first means that a second request made while the store is still
// building replaces the first, and only the later level starts.
void LevelPlay::Play(int num) {
    StopCoroutine(playRoutine);
    playRoutine = StartCoroutine(Co_Play(num));
}

// Returns true when the level must not go on. It also sets `refused`, so a caller of Play, which
// returns nothing, can still see the outcome.
bool LevelPlay::RefusedWithoutBoard(int num) {
    if (gameManager && gameManager->cellMaker && gameManager->cellManager && gameManager->poolManager) return false;
    Debug::LogWarning("The game scene has no board to play level {0} on", num);
    refused = true;
    return true;
}

// The grid is created only while the pool is empty and its loading flag is still set. The routine
// then looks at both loading flags once a frame, so StartLevel never runs on a half-built store.
engine::Routine LevelPlay::Co_Play(int num) {
    if (RefusedWithoutBoard(num)) co_return;
    CellMaker* maker = gameManager->cellMaker;
    // The store is built once per game scene; a later level plays on the same one.
    if (gameManager->poolManager->cellControlPool.empty() && maker->isGridLoading) maker->CreateGrid(CellMaker::kColumns, 64);
    while (maker->isLoading || maker->isGridLoading) co_await engine::WaitFrame{};
    StartLevel(num);
}

bool LevelPlay::StartLevel(int num) {
    if (RefusedWithoutBoard(num)) return false;
    GameManager& game = *gameManager;
    if (game.levelCount == 0) game.levelCount = LevelLoader::LevelCount();
    // A level that cannot be played leaves the level being played as it was. Its file is read once, here.
    CsvRows rows;
    if (std::string error; !LevelLoader::ReadLevelFile(num, rows, error)) {
        Debug::LogWarning("Level {0} cannot be played : {1}", num, error);
        refused = true;
        return false;
    }
    // The level's own reset does the work; the developer start goes straight on where the "Start" banner
    // would open.
    game.levelHooks.popupListOpenSmall_Start = [] {};
    game.level = num;
    // The scene's start-up did not run: what the level writes back is read first.
    game.ReadStoredValues();
    game.Reset(std::move(rows));
    refused = !game.inGame;
    if (refused) return false;
    startedLevel = num;
    if (game.bubbleShooter) {
        // The stock labels show the stored stocks from the first frame of the level.
        BubbleShooter& shooter = *game.bubbleShooter;
        for (int booster = 0; booster < static_cast<int>(shooter.specialBubbleCount.size()); ++booster)
            shooter.SpecialBubbleCountControl(booster, 0);
    }
    if (levelDisplay) levelDisplay->SetActive(true);
    return true;
}
