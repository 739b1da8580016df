#include "game/LevelPlay.h"

#include <string>

#include "editor/EditorStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "meta/CalendarManager.h"
#include "meta/EventManager.h"
#include "ui/ScaleAnalyser.h"
#include "ui/ScreenFit.h"
#include "ui/UIManager.h"

namespace {

constexpr float kCameraDepth = -10;

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

}  // namespace

void LevelPlay::Play(int num) {
    StopCoroutine(playRoutine);
    playRoutine = StartCoroutine(Co_Play(num));
}

bool LevelPlay::RefusedWithoutBoard(int num) {
    if (gameManager && gameManager->cellMaker && gameManager->cellManager && gameManager->poolManager) return false;
    Debug::LogWarning("The game scene has no board to play level {0} on", num);
    refused = true;
    return true;
}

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
    // The level's own reset does the work; until the interface shell and the "Start" popup are in the
    // scene, the developer start fits the screen itself and goes straight on where the popup would open.
    game.levelHooks.uiManagerResolutionSet = [this] { FitScreen(); };
    game.levelHooks.popupListOpenSmall_Start = nullptr;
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

void LevelPlay::FitScreen() {
    GameManager& game = *gameManager;
    UIManager* ui = game.uiManager;
    if (!ui) return;
    ScreenFitValues values;
    values.shooterScale = ui->shooterScale;
    values.shotBubbleScale = ui->shotBubbleScale;
    values.defaultCameraSize = ui->defaultCameraSize;
    values.defaultCameraSizeHeight = ui->defaultCameraSizeHeight;
    ScreenFitScene scene;
    scene.gridSizeX = game.gridSizeX;
    scene.isPixelLevel = game.isPixelLevel;
    scene.topBarSpriteWidth = topBarSpriteWidth;
    scene.topBgHeight = topBarHeight;
    scene.currentBgIndex = game.currentBgIndex;
    // Inside the level editor the fit simulates the device the author chose.
    scene.isLevelEditor = CSVReader::isLevelEditor;
    scene.landscapeMode = EditorStatic::landscapeMode;
    scene.deviceRatio = EditorStatic::deviceRatio;
    scene.deviceHeight = EditorStatic::deviceHeight;
    scene.cameraRatio = EditorStatic::cameraRatio;
    scene.itemPosDefault = ui->itemPosDefault;
    scene.itemPosEditor = ui->itemPosEditor;
    for (const engine::Ref<engine::GameObject>& icon : ui->itemIcon)
        scene.itemCurrentX.push_back(RectOf(icon.Get()) ? RectOf(icon.Get())->anchoredPosition.x : 0);
    ScreenFitOutput out;
    ScreenFit::ResolutionSet(values, *ScaleAnalyser::Instance(), scene, out);

    ui->defaultCameraSize = values.defaultCameraSize;
    ui->defaultCameraSizeWidth = values.defaultCameraSizeWidth;
    ui->topbarHeight = values.topbarHeight;
    ui->shooterScale = values.shooterScale;
    ui->shotBubbleScale = values.shotBubbleScale;
    game.screenSizeValue = out.screenSizeValue;
    if (engine::Camera* camera = engine::Camera::main()) ScreenFit::ApplyCamera(*camera, out);
    CellManager& cells = *game.cellManager;
    cells.bottomCellheight = out.bottomCellheight;
    cells.cameraMaxPosition = out.cameraMaxPosition;
    // The top of the screen: the colour pool counts only the rows below it.
    if (cells.borderPointDown) cells.borderPointDown->localPosition = {0, values.defaultCameraSize, -kCameraDepth};
    game.cellMaker->cellBoxFrame.defaultCameraSize = values.defaultCameraSize;
    game.cellMaker->cellBoxFrame.topUIHeight = topBarHeight;
    if (engine::Transform* bar = game.cellMaker->cellBoxFrame.topBar) {
        const engine::Vector3 scale = bar->localScale;
        bar->localScale = {out.topBarScaleX, scale.y, scale.z};
    }
    // A light's row blast reaches across the level's columns.
    if (game.lazerEffect) game.lazerEffect->transform()->localScale = out.lazerEffectScale;
    for (std::size_t i = 0; i < ui->itemIcon.size() && i < out.itemPositions.size(); ++i)
        if (engine::RectTransform* icon = RectOf(ui->itemIcon[i].Get())) icon->anchoredPosition = out.itemPositions[i];
    if (BubbleShooter* shooter = game.bubbleShooter) {
        shooter->pointerAngleMin = out.pointerAngleMin;
        shooter->magnitudeAdjust = out.magnitudeAdjust;
        shooter->electricBoxSize = out.electricBoxSize;
        shooter->transform()->localScale = out.shooterObjectScale;
        if (shooter->targetOutline) shooter->targetOutline->transform()->localScale = out.targetOutlineScale;
        if (shooter->guideLineEnableBox)
            shooter->guideLineEnableBox->transform()->localScale =
                out.smallGuideLine ? shooter->guideLineScaleSmall : shooter->guideLineScaleDefault;
    }
}

void LevelPlay::GameStarted() {
    GameManager& game = *gameManager;
    if (BubbleShooter* shooter = game.bubbleShooter) {
        shooter->specialBubbleNumber = -1;
        shooter->ShootReady();
    }
    game.isGameStarting = false;
    if (game.cellManager) game.cellManager->StartCaptureIfMissing(game.fileName);
    // A calendar level brings the player back to the month and day played.
    if (GameMode::Instance()->currentType == GameType::Calendar)
        if (CalendarManager* calendar = EventManager::Instance()->calendarManager.Get()) calendar->stayCurrent = true;
    Debug::Log("===== GAME START : {0} =====", game.level);
}
