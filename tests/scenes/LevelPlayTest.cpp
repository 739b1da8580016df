// A level played in the game scene through the developer start, as the player plays it: the pointer pressed
// on the board, dragged to aim and released to fire. With PLIMBERRY_BOARD_SHOT=dir set, the aim and the
// moment just after the landing are saved there as aiming.png and landed.png to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Text.h"
#include "foundation/CSVReader.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelPlay.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
// The store's blocks, the camera's way down from above the roof and the first swap all end well within this.
constexpr int kStartFrameLimit = 3000;

class LevelPlayTest : public EngineTest {
protected:
    LevelPlayTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/level-play-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
        scenes::RegisterScenes();
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::SetCurrentRenderer(nullptr);
    }

    // The developer start of `--level num`, stepped until the player may shoot.
    void StartLevel(int num) {
        scenes::LoadGameSceneAtLevel(num);
        for (int frame = 0; frame < kStartFrameLimit && !Ready(); ++frame) Step();
        ASSERT_TRUE(Ready()) << "the level never became playable";
    }

    bool Ready() {
        game = engine::FindObjectOfType<GameManager>(true);
        shooter = engine::FindObjectOfType<BubbleShooter>(true);
        return game && shooter && game->inGame && !game->isGameStarting && !game->nextTurning && shooter->shootAble &&
               !shooter->isShooting && !shooter->bubbleColorChanging && !game->cellManager->cellMove;
    }

    // The screen point `degrees` from the shooter's right, counter-clockwise, six units away.
    engine::Vector2 ScreenAt(float degrees) const {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector3 at = shooter->transform()->position();
        const engine::Vector3 screen =
            engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
        return {screen.x, screen.y};
    }

    // The screen as the next frame draws it. Only then is there a renderer: drawing every frame of the start
    // would only slow the test down.
    engine::PixelImage DrawFrame() {
        renderer = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
        EXPECT_TRUE(renderer->ok());
        engine::SetCurrentRenderer(renderer.get());
        Step();
        return renderer->ReadPixels();
    }

    void Save(const engine::PixelImage& image, const char* name) {
        SaveScreenshotIfAsked(image, "PLIMBERRY_BOARD_SHOT", name);
    }

    static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
    static constexpr float kAim = 30;  // degrees: low enough to meet the right wall before the board
    void AimOffTheRightWall();

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    GameManager* game = nullptr;
    BubbleShooter* shooter = nullptr;
};

TEST_F(LevelPlayTest, TheDeveloperStartPlaysTheLevelWithItsShotsAndFirstBubbles) {
    StartLevel(1);
    LevelPlay* play = engine::FindObjectOfType<LevelPlay>(true);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->startedLevel, 1);
    EXPECT_EQ(game->level, 1);
    EXPECT_GT(shooter->leftBubbleCount, 0);
    ASSERT_FALSE(shooter->levelBubbleColorNum.empty());
    // The level's display came up with it, showing the shots left.
    ASSERT_NE(play->levelDisplay, nullptr);
    EXPECT_TRUE(play->levelDisplay->activeInHierarchy());
    ASSERT_NE(shooter->leftBubbleCountLabel, nullptr);
    EXPECT_EQ(shooter->leftBubbleCountLabel->text, std::to_string(shooter->leftBubbleCount));
    // The first shot is the level's first start colour, and later ones are drawn from the colours in view:
    // level 1's red, yellow and green.
    EXPECT_EQ(shooter->bubbleColorNum[0], shooter->levelBubbleColorNum[0]);
    std::vector<int> inView = shooter->bubbleOnColorNumberPool;
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(inView, (std::vector<int>{0, 1, 2}));
    // The camera came down onto the lowest bubble and keeps the shooter at the bottom of the screen.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(shooter->transform()->parent(), camera->transform());
    const float screenBottom = camera->transform()->position().y - camera->orthographicSize;
    const float shooterY = shooter->transform()->position().y;
    EXPECT_GT(shooterY, screenBottom);
    EXPECT_LT(shooterY, game->cellManager->bottomBubbleTransform->gameObject()->transform()->position().y);

    // A level past the last one is refused and leaves the level being played as it was.
    EXPECT_FALSE(play->StartLevel(scenes::PlayableLevelCount() + 1));
    EXPECT_TRUE(play->refused);
    EXPECT_EQ(play->startedLevel, 1);
    EXPECT_EQ(game->level, 1);
    EXPECT_TRUE(game->inGame);
}

// Pressed to one side, then dragged to aim off the right wall.
void LevelPlayTest::AimOffTheRightWall() {
    engine::ScriptedInput::PointerDown(ScreenAt(100));
    Step();
    EXPECT_TRUE(shooter->pointerDown);
    engine::ScriptedInput::PointerMove(ScreenAt(70));
    Step();
    engine::ScriptedInput::PointerMove(ScreenAt(kAim));
    Step(2);
}

TEST_F(LevelPlayTest, HoldingThePointerShowsTheGuideAndOutlinesTheLandingCell) {
    StartLevel(1);
    // The right button does not aim.
    engine::ScriptedInput::PointerDown(ScreenAt(kAim), -1, 1);
    Step();
    EXPECT_FALSE(shooter->pointerDown);
    engine::ScriptedInput::PointerUp(ScreenAt(kAim), -1, 1);
    Step();

    AimOffTheRightWall();
    ASSERT_TRUE(shooter->guideLineEnableBox->activeInHierarchy());
    int shownDots = 0;
    for (const auto& dots : shooter->circleDot)
        for (engine::GameObject* dot : dots) shownDots += dot->activeInHierarchy() ? 1 : 0;
    EXPECT_GT(shownDots, 10);
    CellControl* target = shooter->targetCellControl;
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->BubbleOn);
    // The shot comes to rest against the board: the landing cell touches a bubble.
    EXPECT_TRUE(std::any_of(target->aroundCellControl.begin(), target->aroundCellControl.end(),
                            [](const CellControl* next) { return next && next->BubbleOn; }));
    EXPECT_GE(shooter->wallBounceCount, 1);
    ASSERT_TRUE(shooter->targetOutline->activeInHierarchy());
    const engine::Vector2 outline = Flat(shooter->targetOutline->transform()->position());
    const engine::Vector2 cell = Flat(target->gameObject()->transform()->position());
    EXPECT_NEAR(outline.x, cell.x, 1e-3f);
    EXPECT_NEAR(outline.y, cell.y, 1e-3f);
    Save(DrawFrame(), "aiming.png");
}

TEST_F(LevelPlayTest, ReleasingFiresAtTheOutlinedCellAndTheShotComesToRestThere) {
    StartLevel(1);
    AimOffTheRightWall();
    CellControl* target = shooter->targetCellControl;
    ASSERT_NE(target, nullptr);
    const int shotsBefore = shooter->leftBubbleCount;
    const int nextColor = shooter->bubbleColorNum[1];
    engine::ScriptedInput::PointerUp(ScreenAt(kAim));
    Step();
    EXPECT_FALSE(shooter->pointerDown);
    for (int frame = 0; frame < 600 && game->cellManager->lastLandCellControl != target; ++frame) Step();
    EXPECT_EQ(game->cellManager->lastLandCellControl, target);
    EXPECT_EQ(shooter->leftBubbleCount, shotsBefore - 1);
    Step(6);
    Save(DrawFrame(), "landed.png");

    // Once the turn has ended the next bubble has come round and the player may shoot again.
    for (int frame = 0; frame < kStartFrameLimit && !Ready(); ++frame) Step();
    ASSERT_TRUE(Ready());
    EXPECT_EQ(shooter->bubbleColorNum[0], nextColor);
}

// The developer start skips the scene's start-up: a clear still adds its reward to the coins the player
// has, and leaves the boosters they had.
TEST_F(LevelPlayTest, AClearAfterTheDeveloperStartAddsItsRewardToThePlayersCoins) {
    constexpr int kCoinLevel = 10, kReward = 50;  // the shipped level 10 pays 50 coins on its first clear
    UserData::SaveData("CLEAR_LEVEL", kCoinLevel - 1);
    UserData::SaveData("COIN", 500);
    UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_1", 7);
    ASSERT_NO_FATAL_FAILURE(StartLevel(kCoinLevel));
    EXPECT_EQ(game->coin, 500);
    game->LevelClear();
    for (int frame = 0; frame < kStartFrameLimit && UserData::LoadData("COIN", 0) == 500; ++frame) Step();
    EXPECT_EQ(UserData::LoadData("COIN", 0), 500 + kReward);
    EXPECT_EQ(game->coin, 500 + kReward);
    EXPECT_EQ(UserData::LoadData("SPECIAL_BUBBLE_ITEMCOUNT_1", 0), 7);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kCoinLevel);
}

}  // namespace
