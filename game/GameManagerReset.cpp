// The level reset: every trace of the last attempt goes (shots in flight, the turn end, pops, count-ups of
// stars and gauges), the level file is loaded onto the store and the board, the shooter, the score and the
// gauges start over. The start popup then hands over to the tutorials and the play.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/LevelData.h"
#include "game/LevelDataReader.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kRateUsPlayCount = 200;  // the rating request may come again after this many starts
constexpr int kReserveDays = 30;       // a level played stays out of the random picks this long
constexpr float kCanvasHeight = 1280;
constexpr float kShooterAreaHeight = 200;  // canvas units of the strip the shooter stands in
constexpr float kCameraStartShare = 0.84f; // the camera starts high and comes down onto the lowest bubble
constexpr float kCameraDepth = -10;

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

template <std::size_t N>
void ShowAll(const std::array<engine::GameObject*, N>& objects, bool on) {
    for (engine::GameObject* object : objects) Show(object, on);
}

std::shared_ptr<engine::Sprite> UISprite(const ResourceManager* resources, std::string_view name) {
    std::shared_ptr<engine::Sprite> sprite = resources && resources->atlasUI ? resources->atlasUI->GetSprite(name) : nullptr;
    // Until the interface atlas is handed to the resource manager, the sprite is found by its name.
    return sprite ? sprite : engine::AtlasRegistry::Current().FindSprite(name);
}

float CameraSize() { return UIManager::Instance()->defaultCameraSize; }

}  // namespace

void GameManager::Reset() { ResetLevel(std::nullopt); }

void GameManager::Reset(CsvRows checkedRows) { ResetLevel(std::move(checkedRows)); }

void GameManager::ResetLevel(std::optional<CsvRows> checkedRows) {
    if (showLog) Debug::Log("");
    UIManager* ui = Shell();
    // The next reset waits for the next fade.
    ui->blackComplete = false;
    GameEnd();
    if (bubbleShooter) bubbleShooter->SetIdle();

    // A level that cannot be played starts nothing and counts nothing: it is checked before any counter moves.
    CsvRows rows;
    std::string error;
    if (checkedRows) rows = std::move(*checkedRows);
    if (!poolManager || (!checkedRows && !LevelLoader::ReadLevelFile(level, rows, error))) {
        Debug::LogError("Level {0} cannot be played : {1}", level, poolManager ? error : std::string("no board"));
        ReturnToMain();
        return;
    }

    isGameStarting = true;
    playCount = SaturatingAdd(playCount, 1);
    const int plays = UserData::AddCount("PLAY_COUNT", 1);
    if (plays == kRateUsPlayCount) UserData::SaveData("RATE_US", false);

    if (cellMaker) Show(cellMaker->cellBox, true);
    if (bubbleShooter) ShowAll(bubbleShooter->specialBubbleTutorial, false);

    PoolManager& pools = *poolManager;
    pools.ClearKindPools();
    usedSpecialNum_0.clear();
    usedSpecialNum_1.clear();

    previousBoomGauge = 0;
    awaitBackToMain = false;
    rewardLevel = false;
    itemTutorialNum = -2;
    tutorialShootCount = 0;
    hardLevel = false;

    ShooterLevelFields shooterFields;
    const bool normal = gameMode()->currentType == GameType::Normal;
    const LevelSetResult loaded = LevelLoader::LevelSetFromRows(level, std::move(rows), normal, *this, shooterFields, pools, cellMaker);
    if (!loaded.loaded) {
        // The file read whole above; only a store that is not built can refuse it here.
        ReturnToMain();
        return;
    }

    ChangePixelLevelBackground();
    if (UserData* user = UserData::Instance()) user->SaveUsedInfo_Level(level, kReserveDays);
    // The top bar names the level now loaded and shows its marks.
    if (engine::Text* label = ui->inGameLevelLabel.Get()) label->text = levelLabel;
    ui->LevelScrollPosSet();

    ui->ResolutionSet();
    if (cellMaker) cellMaker->SetCellBoxPosition(gridSizeX);

    ShowAll(tutorialHand, false);
    ShowAll(itemTutorialCounter, false);
    StopStarIntro();

    moveMoreCount = 0;
    clear = false;
    plusBubble = false;
    score = 0;
    displayScore = 0;
    ShowDisplayScore();
    comboCount = 0;
    popCount = 0;
    webCount = 0;
    if (cellManager) cellManager->comboDrop = 0;

    const std::shared_ptr<engine::Sprite> starOff = UISprite(resourceManager, GlobalDefine::atlasUI_StarSmallOff);
    for (const engine::Ref<engine::Image>& star : topStarImage)
        if (engine::Image* image = star.Get(); image && starOff) image->sprite = starOff;
    PlaceStarMarks();
    starGet = {};

    for (std::size_t i = 0; i < itemUseButton.size(); ++i) {
        Show(itemUseButton[i], itemUseAble[i]);
        Show(itemLockImgs[i], !itemUseAble[i]);
    }

    // What the last attempt left running ends before the new board moves.
    StopShotsInFlight();
    for (CellControl* cell : pools.cellControlPool) cell->StopAllCoroutines();
    StopCoroutine(ieLevelClearCoroutine);
    StopCoroutine(ieShowGameClearWindow);
    if (cellManager) cellManager->StopColorPop();

    if (cellManager) {
        cellManager->cellPopCount = 0;
        if (engine::Camera* camera = engine::Camera::main())
            camera->transform()->SetPosition({0, CameraSize() * kCameraStartShare, kCameraDepth});
        cellManager->CellBoxPositionSet(true);
    }

    ResetShooter(shooterFields);
    if (bubbleShooter) bubbleShooter->SlidePlusButton(false);
    ui->SlideBoosterBarIn();

    StopItemGaugeUp();
    for (std::size_t i = 0; i < itemGaugeValue.size(); ++i) {
        itemGaugeValue[i] = 0;
        ItemGaugeUp(static_cast<int>(i), 0);
    }

    if (cellManager) cellManager->UnconnectedCellCheck();
    PlaceShooter();

    if (CSVReader::isLevelEditor) {
        if (BubbleShooter* shooter = bubbleShooter) {
            shooter->ShootingFalse();
            shooter->ShootAbleTrue();
            shooter->pointerDown = false;
            shooter->specialBubbleNumber = -1;
            shooter->bubbleColorChanging = false;
        }
    } else {
        Debug::Log("<color=yellow>Start Popup</color>");
        levelHooks.popupListOpenSmall_Start();
    }
    inGame = true;
}

void GameManager::StopShotsInFlight() {
    // A shot still flying (or a laser still burning) would land on the new board and end a turn there.
    if (poolManager)
        for (const engine::Ref<engine::Rigidbody2D>& body : poolManager->bubbleRigidbodyPool)
            if (engine::Rigidbody2D* shot = body.Get(); shot && shot->gameObject()->activeSelf()) shot->gameObject()->SetActive(false);
    if (bubbleShooter) bubbleShooter->StopAllCoroutines();
    if (ieNextTurn.IsRunning()) {
        StopCoroutine(ieNextTurn);
        nextTurning = false;
    }
}

void GameManager::ResetShooter(const ShooterLevelFields& fields) {
    BubbleShooter* shooter = bubbleShooter;
    if (!shooter) return;
    shooter->leftBubbleCount = fields.leftBubbleCount;
    shooter->maxBubbleCount = fields.maxBubbleCount;
    if (shooter->leftBubbleCountLabel) shooter->leftBubbleCountLabel->text = fields.leftBubbleCountLabel;
    shooter->levelBubbleColorNum = fields.levelBubbleColorNum;
    shooter->bubbleColorNum = fields.bubbleColorNum;
    if (engine::SpriteRenderer* next = shooter->bubbleSprite[1]) Show(next->gameObject(), true);
    Show(shooter->shooterRotater, true);
    shooter->specialBubbleShooted = false;
    shooter->specialBubbleNumber = -1;
    shooter->shootBubbleColor = -1;
    shooter->shootCount = 0;
    Show(shooter->bubbleChangeButton, true);
    shooter->ShootingFalse();
    shooter->ShootAbleFalse();
    shooter->SetTargetCellNull(false);
    shooter->Initialize();
}

void GameManager::PlaceShooter() {
    // The shooter rides with the board while the camera comes down, and ends in its strip above the bottom
    // of the screen once the lowest bubble stands at its line.
    BubbleShooter* shooter = bubbleShooter;
    if (!shooter || !cellManager || !cellManager->bottomBubbleTransform || !cellMaker || !cellMaker->cellBox) return;
    const float size = CameraSize();
    const float bottom = cellManager->bottomBubbleTransform->gameObject()->transform()->position().y;
    shooter->transform()->SetParent(cellMaker->cellBox->transform(), true);
    const float y = bottom - cellManager->bottomCellheight - size + kShooterAreaHeight * (size * 2) / kCanvasHeight;
    shooter->transform()->SetPosition({0, y, 0});
}

void GameManager::ChangePixelLevelBackground() {
    if (!isPixelLevel || CSVReader::isLevelEditor) return;
    const std::string played = Format("PLAYED_PIXEL_{0:0000}", level);
    if (UserData::LoadData(played, false)) return;
    // Backgrounds 1 to lastBgIndex take turns (the default 0 is not chosen again). A stored index beyond
    // them is brought back in; with no background besides the default there is nothing to turn to.
    const int last = std::max(lastBgIndex, 0);
    currentBgIndex = std::clamp(currentBgIndex, 0, last);
    if (last >= 1) currentBgIndex = currentBgIndex % last + 1;
    Debug::Log("New Background Index : {0}", currentBgIndex);
    UserData::SaveData(played, true);
    UserData::SaveData("BG_INDEX", currentBgIndex);
    Shell()->SetBackgroundImage(currentBgIndex);
}
