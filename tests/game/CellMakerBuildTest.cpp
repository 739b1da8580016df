/*
 * Checks how the maker builds the store of 64 by 64 cells in 16 blocks over many frames, and how
 * the board is then fitted to a level. CreateGrid starts the build and the tests step frames until
 * its flags fall; BuildStore serves those that need only the finished store. Cells, roof
 * colliders, walls and added rows are then checked by position and by link. The loader is a shared
 * instance whose count and delay show how far the build has come and at what pace. The last tests
 * cover the editor's build, the loading gauge and the scene's language manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/GridList.h"
#include "game/LevelLoader.h"
#include "ui/LanguageManager.h"
#include "tests/game/GameSceneFixture.h"

namespace {

using CellMakerBuildTest = GameSceneTest;

// Two flags end at different times: isLoading falls once at least 8 of the 16 blocks are there and
// the gauge is full, isGridLoading with block 16.
TEST_F(CellMakerBuildTest, TheTitleMayGoAtHalfTheBlocksAndTheStoreCompletesWithTheLast) {
    ASSERT_NE(maker, nullptr);
    AddressableLoader& loader = AddressableLoader::Instance();
    maker->CreateGrid(64, 64);
    EXPECT_TRUE(maker->isLoading);
    EXPECT_TRUE(maker->isGridLoading);
    EXPECT_TRUE(maker->loadingPanel->activeSelf());

    // The -1 stays if the event does not come within the frame limit, and then fails the checks
    // below.
    int blocksWhenTitleWent = -1, blocksWhenComplete = -1;
    float gaugeWhenTitleWent = 0;
    bool slowBeforeHalf = false;
    float lastGauge = 0;
    bool gaugeFell = false;
    for (int frame = 0; frame < kBuildFrameLimit && (maker->isLoading || maker->isGridLoading); ++frame) {
        // The flags are read before the step, so a fall is noticed in the very frame it happens
        // and paired with that frame's block count and gauge.
        const bool wasLoading = maker->isLoading, wasGridLoading = maker->isGridLoading;
        if (loader.completeCount() < 8 && loader.delay() == AddressableLoader::_delaySlow) slowBeforeHalf = true;
        Step();
        if (maker->GageValue() < lastGauge) gaugeFell = true;
        lastGauge = maker->GageValue();
        if (wasLoading && !maker->isLoading) {
            blocksWhenTitleWent = loader.completeCount();
            gaugeWhenTitleWent = maker->GageValue();
        }
        if (wasGridLoading && !maker->isGridLoading) blocksWhenComplete = loader.completeCount();
    }
    EXPECT_GE(blocksWhenTitleWent, 8);
    EXPECT_FLOAT_EQ(gaugeWhenTitleWent, 1.0f);
    EXPECT_FALSE(gaugeFell);
    EXPECT_FALSE(slowBeforeHalf);
    EXPECT_EQ(blocksWhenComplete, 16);
    EXPECT_EQ(loader.delay(), AddressableLoader::_delaySlow);
    EXPECT_FALSE(maker->loadingPanel->activeSelf());
    EXPECT_EQ(maker->lastLine, 63);
    // Both values count from zero: 64 rows end at 63, and 64 * 64 cells end at 4095.
    EXPECT_EQ(maker->lastCellIndex, 4095);
}

TEST_F(CellMakerBuildTest, BlocksArriveOneAPauseApartAtTheFastPaceFirst) {
    AddressableLoader& loader = AddressableLoader::Instance();
    maker->CreateGrid(64, 64);
    // Each creation waits 50 ms of real time first: 3 frames of 1/60 s.
    std::vector<int> arrivals;
    // At three frames a block, 24 frames have room for about eight arrivals, half of the 16, so
    // the gaps are measured before the slow pace takes over.
    for (int frame = 1; frame <= 24; ++frame) {
        const int before = loader.completeCount();
        Step();
        if (loader.completeCount() > before) arrivals.push_back(frame);
    }
    ASSERT_GE(arrivals.size(), 7u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_EQ(arrivals[i] - arrivals[i - 1], 3) << i;
    EXPECT_FLOAT_EQ(loader.ProgressFast(), static_cast<float>(loader.completeCount()) / 16.0f);
}

TEST_F(CellMakerBuildTest, CellsAreNumberedPlacedAndLinkedInOrder) {
    BuildStore();
    ASSERT_EQ(pool->cellControlPool.size(), 4096u);
    // The place in the pool must equal the cell number, because Cell(n) and the neighbour links
    // rely on it: cell 1300 is row 20, column 20, as 20 * 64 + 20 = 1300.
    for (int n = 0; n < 4096; ++n) {
        const CellControl& cell = Cell(n);
        ASSERT_EQ(cell.cellNumber, n);
        ASSERT_EQ(cell.gridX, n % 64);
        ASSERT_EQ(cell.gridY, n / 64);
        ASSERT_EQ(cell.gameObject()->name, "Cell_" + std::to_string(n));
    }
    // Rows 0.866 apart downwards, odd rows half a cell to the right, whichever block a row came in.
    struct Case { int number; float x, y; };
    for (const Case& c : {Case{0, -32, 0}, Case{64, -31.5f, -0.866f}, Case{4095, 31.5f, -63 * 0.866f}, Case{1300, -12, -20 * 0.866f}}) {
        // Positions are taken relative to the box, so its own place does not matter. Column c of
        // an even row is at c - 32: column 20 gives -12. Cell 4095 is column 63 of an odd row, so
        // -32 + 63 + 0.5 = 31.5.
        const engine::Vector3 at = Cell(c.number).transform()->position() - maker->cellBox->transform()->position();
        EXPECT_NEAR(at.x, c.x, 1e-3) << c.number;
        EXPECT_NEAR(at.y, c.y, 1e-3) << c.number;
    }
    for (int k = 0; k < 16; ++k) {
        engine::GameObject* block = maker->cellBoxGrid->Find("Grid_" + std::to_string(k));
        ASSERT_NE(block, nullptr) << k;
        EXPECT_EQ(block->GetComponent<GridList>()->gridNumber, k);
    }
    // An odd row's first cell has the cell straight below as its lower left; row 0 has nothing above.
    EXPECT_EQ(Cell(64).aroundCellControl[CellControl::LowerLeft], &Cell(128));
    // An odd row is shifted right, so its upper right neighbour is one column further on. Cell
    // 4032, row 63 and column 0, therefore links to 62 * 64 + 1 = 3969.
    EXPECT_EQ(Cell(64).aroundCellControl[CellControl::UpperRight], &Cell(1));
    EXPECT_EQ(Cell(3).aroundCellControl[CellControl::UpperLeft], nullptr);
    EXPECT_EQ(Cell(4095).aroundCellControl[CellControl::LowerLeft], nullptr);  // the last row
    EXPECT_EQ(Cell(4032).aroundCellControl[CellControl::UpperRight], &Cell(3969));
}

TEST_F(CellMakerBuildTest, SixtyFiveRoofCollidersForSixtyFourColumnsAndTheLevelWidthActivatesThem) {
    BuildStore();
    ASSERT_EQ(maker->roofColliderList.size(), 65u);
    for (int j = 0; j < 65; ++j) {
        engine::GameObject* roof = maker->roofColliderList[static_cast<std::size_t>(j)];
        EXPECT_EQ(roof->name, "Collider_" + std::to_string(j));
        EXPECT_EQ(roof->parent(), maker->colliderBox);
        EXPECT_FLOAT_EQ(roof->transform()->localPosition.x, static_cast<float>(j) - 32.5f);
        EXPECT_FALSE(roof->activeSelf());
    }
    ASSERT_TRUE(LevelLoader::LevelSet(1, true, level, shooter, *pool, maker).loaded);
    ASSERT_EQ(level.gridSizeX, 11);
    // Eleven columns switch on twelve colliders, 0 to 11, one more than the columns, just as 65
    // serve all 64.
    for (int j = 0; j < 65; ++j) EXPECT_EQ(maker->roofColliderList[static_cast<std::size_t>(j)]->activeSelf(), j <= 11) << j;
}

TEST_F(CellMakerBuildTest, WallsAndCellBoxFollowTheLevelsWidth) {
    struct Case { int gridX; float wallX, boxX; };
    // The wall stands at half the width plus 0.25, so 11 gives 5.75. The box moves by 32.25 less
    // half the width, so 11 gives 26.75.
    for (const Case& c : {Case{11, 5.75f, 26.75f}, Case{15, 7.75f, 24.75f}, Case{64, 32.25f, 0.25f}}) {
        maker->SetWallPosition(c.gridX);
        for (const auto& walls : {maker->wallBallBounce, maker->wallLineBounce}) {
            EXPECT_FLOAT_EQ(walls[0]->position().x, -c.wallX) << c.gridX;
            EXPECT_FLOAT_EQ(walls[1]->position().x, c.wallX) << c.gridX;
        }
        // SetWallPosition also returns the box to x 0, undoing the place set in the case before.
        // SetCellBoxPosition must therefore be called after it, not before.
        EXPECT_FLOAT_EQ(maker->cellBox->transform()->position().x, 0);
        maker->SetCellBoxPosition(c.gridX);
        EXPECT_FLOAT_EQ(maker->cellBox->transform()->position().x, c.boxX) << c.gridX;
        EXPECT_FLOAT_EQ(maker->cellBox->transform()->position().y, maker->topAdjust);
    }
    // The guide line and the shot meet them as walls.
    const engine::Physics2D& physics = engine::Physics2D::Current();
    for (engine::Transform* wall : {maker->wallBallBounce[0], maker->wallBallBounce[1], maker->wallLineBounce[0], maker->wallLineBounce[1]}) {
        EXPECT_EQ(physics.LayerToName(wall->gameObject()->layer), "LineReflectWall");
        EXPECT_EQ(wall->gameObject()->tag, "Wall");
        ASSERT_NE(wall->gameObject()->GetComponent<engine::BoxCollider2D>(), nullptr);
    }
    // The loop left the walls at width 64, so they are set for 11 again before the points on
    // either side of 5.75 are probed.
    maker->SetWallPosition(11);
    const int wallMask = physics.GetMask({"LineReflectWall"});
    EXPECT_EQ(physics.OverlapPointAll({-5.8f, -10}, wallMask).size(), 2u);  // both left walls, just outside
    EXPECT_TRUE(physics.OverlapPointAll({-5.7f, -10}, wallMask).empty());   // the board's side of them
    // With the box placed, the level's first and last columns stand just inside the walls.
    BuildStore();
    maker->SetCellBoxPosition(11);
    // Column 0 lands at -32 + 26.75 = -5.25. Cell 74 is column 10 of the shifted row 1, so it
    // lands at -32 + 10.5 + 26.75 = 5.25.
    EXPECT_FLOAT_EQ(Cell(0).transform()->position().x, -5.25f);
    EXPECT_FLOAT_EQ(Cell(64 + 10).transform()->position().x, 5.25f);
}

TEST_F(CellMakerBuildTest, AddingRowsGrowsTheStoreBelowItsLastRow) {
    BuildStore();
    // The level is set first because its width of 11 decides which of the new cells are shown.
    ASSERT_TRUE(LevelLoader::LevelSet(1, true, level, shooter, *pool, maker).loaded);
    maker->AddCells();
    EXPECT_TRUE(maker->isLoading);
    for (int frame = 0; frame < 60 && maker->isLoading; ++frame) Step();
    ASSERT_FALSE(maker->isLoading);
    // Four rows of 64 add 256 cells to the 4096, and the last row moves from 63 to 67.
    ASSERT_EQ(pool->cellControlPool.size(), 4352u);
    EXPECT_EQ(maker->lastLine, 67);
    for (int n = 4096; n < 4352; ++n) {
        ASSERT_EQ(Cell(n).cellNumber, n);
        ASSERT_EQ(Cell(n).gridY, n / 64);
        ASSERT_EQ(Cell(n).IsShown(), n % 64 < 11) << n;
    }
    // The former last row (odd) gains the new row below it.
    EXPECT_EQ(Cell(4032).aroundCellControl[CellControl::LowerLeft], &Cell(4096));
    EXPECT_EQ(Cell(4032).aroundCellControl[CellControl::LowerRight], &Cell(4097));
    // The link must hold from both sides: the new row 64 is even, so its first cell has 4032
    // straight above as its upper right.
    EXPECT_EQ(Cell(4096).aroundCellControl[CellControl::UpperRight], &Cell(4032));
    EXPECT_NEAR(Cell(4096).transform()->position().y - Cell(0).transform()->position().y, -64 * 0.866f, 1e-3);
    EXPECT_FALSE(maker->loadingPanel->activeSelf());  // four rows come without the panel
}

TEST_F(CellMakerBuildTest, InsideTheEditorTheStoreIsRequestedWithoutPanelOrWait) {
    CSVReader::isLevelEditor = true;
    maker->CreateGrid(64, 64);
    EXPECT_FALSE(maker->isLoading);  // the editor goes on while the blocks arrive
    EXPECT_TRUE(maker->isGridLoading);
    EXPECT_FALSE(maker->loadingPanel->activeSelf());
    for (int frame = 0; frame < kBuildFrameLimit && maker->isGridLoading; ++frame) Step();
    // This flag is static and would carry over into later tests, so it is lowered before the
    // results are checked.
    CSVReader::isLevelEditor = false;
    EXPECT_FALSE(maker->isGridLoading);
    EXPECT_EQ(pool->cellControlPool.size(), 4096u);
    EXPECT_FALSE(maker->cellBox->activeSelf());  // the editor's own grid is what shows
}

TEST_F(CellMakerBuildTest, AGaugeTargetAlreadyPassedLeavesTheRunningGaugeAlone) {
    maker->currentStep = 1;
    maker->gageAddValue = 0.01f;
    maker->DrawLoadingGage(0.5f);
    // The handle is copied, so it still refers to the first routine if a later call should replace
    // the maker's own.
    engine::RoutineHandle running = maker->gageCoroutine;
    Step(10);
    ASSERT_TRUE(running.IsRunning());
    const float value = maker->GageValue();
    // This target lies behind the gauge, so the call must neither stop the routine nor replace the
    // target of 0.5.
    maker->DrawLoadingGage(value - 0.05f);
    Step();
    EXPECT_TRUE(running.IsRunning());
    EXPECT_FLOAT_EQ(maker->newGageValue, 0.5f);
    Step(60);
    EXPECT_GE(maker->GageValue(), 0.5f);
    // The gauge never goes past 1, whatever it is asked for.
    maker->DrawLoadingGage(3);
    Step(200);
    EXPECT_FLOAT_EQ(maker->GageValue(), 1.0f);
    EXPECT_FLOAT_EQ(maker->loadingSlider->fillAmount, 1.0f);
}

}  // namespace

namespace {

TEST_F(GameSceneTest, TheGameSceneHoldsTheLanguageManager) {
    // The screens read their texts through the scene's one language manager.
    EXPECT_NE(engine::FindObjectOfType<LanguageManager>(true), nullptr);
}

}  // namespace
