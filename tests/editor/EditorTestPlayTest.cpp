// The test play: the real game scene loaded beside the editor plays the level as saved, the back key brings
// the author back to the editor with the edits as they were, and the game scene stays loaded and hidden for
// the next test; a preload brings it in behind the editor once, however often it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Toggle.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "tests/editor/EditorSceneFixture.h"
#include "ui/UIManager.h"

namespace {

constexpr int kPlayLimit = 3000;  // the game's grid, the fade and the camera's way onto the level end well within

class EditorTestPlayTest : public EditorSceneTest {
protected:
    GameManager* Game() const { return engine::FindObjectOfType<GameManager>(true); }
    UIManager* GameUi() const { return engine::FindObjectOfType<UIManager>(true); }

    // The level is on in the game scene and the player may aim and fire.
    bool Playing() const {
        const GameManager* game = Game();
        const BubbleShooter* shooter = game ? game->bubbleShooter : nullptr;
        return EditorStatic::isGame && shooter && game->inGame && !game->isGameStarting && shooter->shootAble &&
               !shooter->isShooting && game->cellManager && !game->cellManager->cellMove;
    }
    // The game's board cell at the level's row and column (its store is 64 cells wide).
    bool GameCellHoldsABubble(int row, int column) const {
        return Game()->poolManager->cellControlPool.at(static_cast<std::size_t>(row * 64 + column))->BubbleOn;
    }
    // A test play begins: the level starts anew (a game scene kept from the last test still shows that
    // one's end), then the player may shoot.
    void WaitForPlay() {
        ASSERT_TRUE(StepUntil([this] { return Game() && Game()->isGameStarting; }, kPlayLimit)) << "the level never started";
        ASSERT_TRUE(StepUntil([this] { return Playing(); }, kPlayLimit)) << "the test play never became playable";
    }
    void PlayFromTheTestButton() {
        Click(Control("Test"));
        WaitForPlay();
    }
    void BackToTheEditor() {
        Key(engine::KeyCode::Escape);
        ASSERT_TRUE(StepUntil([] { return !EditorStatic::isGame; }));
        Step(2);
    }
};

TEST_F(EditorTestPlayTest, ATestPlaysTheSavedLevelAndEscapeReturnsToTheEditsUntouched) {
    Open();
    EditorManager& editor = *Editor();
    ClickCell(5);  // row 0, column 5
    Click(Control("Save"));
    ASSERT_FALSE(editor.levelEdit);
    PlayFromTheTestButton();
    EXPECT_EQ(Game()->level, 1);
    EXPECT_TRUE(GameCellHoldsABubble(0, 5));
    EXPECT_TRUE(GameCellHoldsABubble(1, 1));  // the level's red bubble, cell 12 of its 11 columns
    EXPECT_FALSE(Control("EditorCanvas")->activeSelf());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);

    BackToTheEditor();
    EXPECT_TRUE(Control("EditorCanvas")->activeSelf());
    EXPECT_TRUE(editor.cellData[5].bubbleOn);
    EXPECT_TRUE(Cell(5)->BubbleOn);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), GlobalDefine::SCENE_EDITOR);
    // The game scene is still there, out of sight.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    for (const auto& hidden : GameUi()->editorHideObjects) {
        if (!hidden) continue;
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    }
    EXPECT_FALSE(GameUi()->mainCamera->enabled());

    // An unsaved change asks first; saved, the next test plays it, in the same game scene.
    ClickCell(7);
    Click(Control("Test"));
    ASSERT_TRUE(editor.testAskWindow->activeSelf());
    Click(Control("Save & test"));
    WaitForPlay();
    EXPECT_TRUE(GameCellHoldsABubble(0, 7));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    BackToTheEditor();
    EXPECT_TRUE(editor.cellData[7].bubbleOn);
    EXPECT_FALSE(editor.levelEdit);
}

TEST_F(EditorTestPlayTest, ThePreloadBringsTheGameSceneInOnceAndTheTestStartsAtOnce) {
    Open(true);
    EditorManager& editor = *Editor();
    // Asked again while the first preload waits: still one load of the game scene.
    editor.OnToggle_Preload(true);
    editor.PreloadGameScene();
    EXPECT_FALSE(editor.settingsPreloadToggle->interactable);
    ASSERT_TRUE(StepUntil([&] { return editor.isGameSceneLoaded && !EditorStatic::isPreloading; }, kPlayLimit));
    Step(5);
    editor.PreloadGameScene();
    Step(5);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_TRUE(editor.settingsPreloadToggle->interactable);
    EXPECT_FALSE(editor.loadingIndicator->activeSelf());
    EXPECT_FALSE(Game()->cellMaker->cellBox->activeSelf());
    EXPECT_TRUE(Control("EditorCanvas")->activeSelf());

    Click(Control("Test"));
    Step(3);
    EXPECT_FALSE(editor.isLoadScene);  // no load: the game scene was there
    WaitForPlay();
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

// The tall phone the author chose is the screen the game fits the level to; during the play the arrows try
// the backgrounds (one after the other, round from the last to the first), not the editor's levels.
TEST_F(EditorTestPlayTest, ATallPhoneTestPlayFitsItsScreenAndTheArrowsTryTheBackgrounds) {
    Open();
    Click(Control("Tall phone"));
    PlayFromTheTestButton();
    GameManager& game = *Game();
    EXPECT_NEAR(game.screenSizeValue, 2.148148f, 1e-5f);
    game.lastBgIndex = 2;  // three backgrounds to try
    game.currentBgIndex = 2;
    struct Press {
        engine::KeyCode key;
        int background;
    };
    for (const Press& press : {Press{engine::KeyCode::RightArrow, 0}, Press{engine::KeyCode::LeftArrow, 2},
                               Press{engine::KeyCode::LeftArrow, 1}, Press{engine::KeyCode::RightArrow, 2}}) {
        Key(press.key);
        EXPECT_EQ(game.currentBgIndex, press.background);
    }
    EXPECT_EQ(Editor()->level, 1);
    BackToTheEditor();
    EXPECT_EQ(Editor()->level, 1);
    EXPECT_FALSE(Editor()->askSaveWindow->activeSelf());
}

// The editor's landscape screen. A narrow level keeps the size a 16:9 phone shows it at, with room beside
// it; a pixel-art level's columns fill the width. Either way every bubble is on the screen below the game's
// top bar, the shooter stands below the lowest one, and the shooter's bubbles are as large on the screen as
// on a 16:9 phone.
TEST_F(EditorTestPlayTest, ALandscapeTestPlayShowsTheBoardBetweenTheTopBarAndTheShooter) {
    struct Board {
        int level, columns, rows;
        float cameraSize;
    };
    const Board boards[] = {{3, 11, 3, 10.4f}, {4, 64, 4, 18.196875f}};
    for (const Board& board : boards) {
        std::vector<std::pair<int, CellCode>> cells;
        for (int i = 0; i < board.columns * board.rows; ++i) cells.push_back({i, CellCode{true, -1, -1, i % 3, -1}});
        WriteLevel(board.level, cells, board.columns);
    }
    EditorStatic::testLevel = 3;
    Open();
    Click(Control("Landscape"));
    ASSERT_TRUE(EditorStatic::landscapeMode);

    for (const Board& board : boards) {
        SCOPED_TRACE(board.columns);
        ASSERT_EQ(Editor()->level, board.level);
        PlayFromTheTestButton();
        const engine::Camera* camera = GameUi()->mainCamera.Get();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(camera->orthographicSize, board.cameraSize, 1e-3f);
        const float cell = camera->pixelsPerUnit();  // a bubble's width on the screen
        const float phoneBubble = kHeight / (2 * 10.4f);
        EXPECT_LE(cell, phoneBubble + 0.01f);

        engine::GameObject* topBar = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(std::string(GlobalDefine::SCENE_GAME))->GetRootGameObjects())
            if (root->name == "HudCanvas") topBar = FindNamed(root, "TopBar");
        ASSERT_NE(topBar, nullptr);
        const engine::Rect bar = engine::UiGeometry::ScreenBounds(*RectOf(topBar));
        ASSERT_GT(bar.y, kHeight / 2.f);  // screen heights grow upwards: the bar's lower edge

        float lowest = kHeight, left = kWidth, right = 0;
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                ASSERT_TRUE(GameCellHoldsABubble(row, column));
                const CellControl* at = Game()->poolManager->cellControlPool[static_cast<std::size_t>(row * 64 + column)];
                const engine::Vector3 p = camera->WorldToScreenPoint(at->transform()->position());
                EXPECT_LE(p.y + cell / 2, bar.y + 0.5f) << "row " << row << " is under the top bar";
                lowest = std::min(lowest, p.y - cell / 2);
                left = std::min(left, p.x - cell / 2);
                right = std::max(right, p.x + cell / 2);
            }
        }
        EXPECT_GE(left, 0.f);
        EXPECT_LE(right, static_cast<float>(kWidth));
        if (board.columns == 64) {
            EXPECT_LT(left, cell);  // the columns fill the width
            EXPECT_GT(right, kWidth - cell);
        }

        const BubbleShooter& shooter = *Game()->bubbleShooter;
        const engine::Vector3 gun = camera->WorldToScreenPoint(shooter.transform()->position());
        const float gunBubble = cell * shooter.transform()->lossyScale().x;
        EXPECT_NEAR(gunBubble, phoneBubble, 0.05f);
        EXPECT_LT(gun.y + gunBubble / 2, lowest);
        EXPECT_GT(gun.y - gunBubble / 2, 0.f);
        EXPECT_NEAR(gun.x, kWidth / 2.f, 1.f);
        // The four booster icons stand further out in landscape.
        ASSERT_EQ(GameUi()->itemIcon.size(), 4u);
        for (std::size_t i = 0; i < GameUi()->itemIcon.size(); ++i)
            EXPECT_EQ(RectOf(GameUi()->itemIcon[i].Get())->anchoredPosition, GameUi()->itemPosEditor[i]);

        BackToTheEditor();
        Key(engine::KeyCode::RightArrow);  // the next level, saved as it is
    }
}

}  // namespace
