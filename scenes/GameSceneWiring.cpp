// The hits, the falling copies and the fire step are called directly by the board, so their hooks stay
// empty here.
#include "scenes/GameSceneWiring.h"

#include "editor/EditorStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/LevelPlay.h"
#include "game/PoolManager.h"
#include "game/TutorialManager.h"
#include "engine/ui/Image.h"
#include "scenes/GameScene.h"
#include "ui/LevelButtonManager.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

void WireShooter(BoardHooks& hooks, BubbleShooter* shooter, CellManager* board) {
    hooks.currentColor = [shooter] { return shooter->bubbleColorNum[0]; };
    hooks.selectedBooster = [shooter] { return shooter->specialBubbleNumber; };
    hooks.lastGuideVector = [shooter] { return shooter->lastGuideVector; };
    // The camera keeps the shooter still while it moves, and gives it back once it has settled.
    hooks.setShooterEnabled = [shooter](bool enabled) {
        if (enabled) {
            shooter->ShootAbleTrue();
            shooter->ShootingFalse();
        } else {
            shooter->ShootAbleFalse();
            shooter->ShootingTrue();
        }
    };
    // The queue draws only the colours still in view once the camera has settled.
    hooks.matchAbleCheck = [shooter, board] { shooter->MatchAbleCheck(board->topCellIndex, board->bottomCellIndex); };
    hooks.attachShooterToCamera = [shooter] {
        if (engine::Camera* camera = engine::Camera::main()) shooter->transform()->SetParent(camera->transform(), true);
    };
}

void WireGameManager(BoardHooks& hooks, GameManager* game) {
    hooks.level = [game]() -> const LevelFields* { return game; };
    hooks.showLog = [game] { return game->showLog; };
    hooks.inGame = [game] { return game->inGame; };
    hooks.nextTurning = [game] { return game->nextTurning; };
    hooks.levelCleared = [game] { return game->clear; };
    hooks.playingLevel = [game] { return game->level; };
    hooks.useAchievement = [game] { return game->useAchievement; };
    hooks.unlockAchievement = [game](int achievement) {
        if (game->reportAchievement) game->reportAchievement(achievement);
    };
    hooks.levelClear = [game] { game->LevelClear(); };
    hooks.nextTurn = [game] { game->NextTurn(); };
    hooks.vibrationLight = [game] { game->VibrationLight(); };
    hooks.itemGaugeValue = [game](int booster) {
        return booster >= 0 && booster < static_cast<int>(game->itemGaugeValue.size())
                   ? game->itemGaugeValue[static_cast<std::size_t>(booster)]
                   : 0.0f;
    };
    hooks.itemTutorialNum = [game] { return game->itemTutorialNum; };
    hooks.setTotalLines = [game](int totalLines) { game->totalLines = totalLines; };
    hooks.setMissionLabel = [game](const std::string& missionText) {
        if (game->missionLabel) game->missionLabel->text = missionText;
    };
    hooks.hideLevelTutorialBox = [game](int box) {
        if (box < 0 || box >= static_cast<int>(game->levelTutorialBox.size())) return;
        if (engine::GameObject* shown = game->levelTutorialBox[static_cast<std::size_t>(box)]) shown->SetActive(false);
    };
    hooks.isGameStarting = [game] { return game->isGameStarting; };
}

// Swaps between the main window and the level's display at the fade's black.
void WireScreenSwaps(LevelHooks& hooks, UIManager* ui, engine::GameObject* mainCanvas, engine::GameObject* hud,
                     engine::GameObject* cellBox) {
    hooks.uiManagerCloseMainCanvasAtFade = [ui, mainCanvas, hud] {
        ui->CloseWindow(mainCanvas);
        ui->OpenWindow(hud);
    };
    hooks.uiManagerOpenMainCanvasAtFade = [ui, mainCanvas, hud] {
        ui->OpenWindow(mainCanvas);
        ui->CloseWindow(hud);
    };
    hooks.uiManagerCloseCellBoxAtFade = [ui, cellBox] { ui->CloseWindow(cellBox); };
}

// What the level choice (the tutorials' gate) asks of the shell and the game manager.
void WireTutorialShell(TutorialHooks& hooks, UIManager* ui, GameManager* game) {
    hooks.uiManagerOpenWindow = [ui](const std::string& name) { ui->OpenWindow(name); };
    hooks.uiManagerSetCurrentWindow = [ui](const std::string& name) { ui->currentWindow = name; };
    hooks.uiManagerTimePause = [ui](bool paused) { ui->TimePause(paused); };
    hooks.gameManagerGameStart = [game] { game->GameStart(); };
}

}  // namespace

void WireLevelHooks(const GameSceneObjects& objects) {
    LevelHooks& hooks = objects.gameManager->levelHooks;
    UIManager* ui = objects.uiManager;
    hooks.uiManagerOpenWindow = [ui](const std::string& name) { ui->OpenWindow(name); };
    hooks.uiManagerSetCurrentWindow = [ui](const std::string& name) { ui->currentWindow = name; };
    // The level start is fade 1: it does not hand over to the main screen at full black.
    hooks.uiManagerBlackOnOff = [ui](bool toGame) { ui->BlackOnOff(toGame ? 1 : 0); };
    hooks.uiManagerBlackComplete = [ui] { return ui->blackComplete; };
    hooks.uiManagerClearBlackComplete = [ui] { ui->blackComplete = false; };
    hooks.uiManagerShowBlackImage = [ui] {
        if (engine::Image* black = ui->blackImage.Get()) black->gameObject()->SetActive(true);
    };
    hooks.uiManagerRefreshMyItems = [ui] { ui->RefreshMyItems(); };
    hooks.uiManagerLevelScrollPosSet = [ui] { ui->LevelScrollPosSet(); };
    LevelPlay* play = objects.levelPlay;
    hooks.uiManagerResolutionSet = [play] { play->FitScreen(); };
    WireScreenSwaps(hooks, ui, objects.mainCanvas, objects.hudCanvas, objects.cellBox);
    // The level map shows the stored progress again: at start-up and after a level.
    PoolManager* pools = objects.poolManager;
    hooks.levelButtonsUpdate = [pools] {
        for (LevelButtonManager* button : pools->levelButtonPool)
            if (button) button->ButtonUpdate();
    };
    if (objects.tutorialManager) WireTutorialShell(objects.tutorialManager->hooks, ui, objects.gameManager);
    // A level left by its close or quit buttons settles on its game type's home window.
    if (GameMode* mode = engine::FindObjectOfType<GameMode>(true))
        mode->hooks.uiManagerOpenWindow = [ui](const std::string& name) { ui->OpenWindow(name); };
}

void WireBoardHooks(CellManager& cellManager, GameManager& gameManager, BubbleShooter& shooter, UIManager& ui,
                    LevelPlay& levelPlay) {
    BoardHooks& hooks = cellManager.hooks;
    WireShooter(hooks, &shooter, &cellManager);
    WireGameManager(hooks, &gameManager);
    // The level start ends once the camera has settled on the new level.
    LevelPlay* play = &levelPlay;
    hooks.gameStarted = [play] { play->GameStarted(); };
    UIManager* shell = &ui;
    hooks.defaultCameraSize = [shell] { return shell->defaultCameraSize; };
    hooks.soundOn = [shell] { return shell->soundOn; };
    // The editor's simulated landscape screen shows a pixel level without its square corner.
    hooks.landscapeMode = [] { return EditorStatic::landscapeMode; };
}

}  // namespace scenes
