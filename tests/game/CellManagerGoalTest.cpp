#include <gtest/gtest.h>

#include "editor/EditorStatic.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchFixture.h"

namespace {

class GoalTest : public MatchTest {
protected:
    GoalTest() {
        mission = engine::GameObject::Create("MissionLabel", nullptr, true)->AddComponent<engine::Text>();
        game->missionLabel = mission;
    }
    void PlaceAt(int cell, float height) { Cell(cell).gameObject()->transform()->SetPosition({0, height, 0}); }
    const std::string& MissionLabel() const { return mission->text; }

    engine::Text* mission = nullptr;
};

TEST_F(GoalTest, PlainAndDuetBubblesAreTheGoalWhateverCoversThem) {
    LevelData data = Draw(11, {"01SICH2"});
    Put(data, 1, 0, CellCode{true, 2, 24, 1, 3});   // a duet under a mask
    Put(data, 1, 1, CellCode{true, -1, 0, 1, -1});  // a chained bubble
    Put(data, 1, 2, CellCode{true, 0, 23, 0, -1});  // a stone under a curtain
    Load(data);
    manager->CellBoxPositionSet(false);
    EXPECT_EQ(MissionLabel(), "5");
    EXPECT_FALSE(game->clear);
    EXPECT_TRUE(Cell(At(0, 2)).BubbleOn);
}

TEST_F(GoalTest, TheGoalCountOfAFullBoardIsGrouped) {
    Load(Draw(64, std::vector<std::string>(64, std::string(64, '3'))));
    manager->CellBoxPositionSet(true);
    EXPECT_EQ(MissionLabel(), "4,096");
}

TEST_F(GoalTest, ABoardWithoutGoalBubblesClearsAndEverythingDrops) {
    Load(Draw(11, {"SIC", "H"}));
    manager->CellBoxPositionSet(false);
    EXPECT_EQ(MissionLabel(), "0");
    EXPECT_TRUE(game->clear);
    for (int cell : {0, 1, 2, At(1, 0)}) EXPECT_FALSE(Cell(cell).BubbleOn) << cell;
    // They leave from the last cell of the store to the first.
    const std::vector<FallingBubble> falling = Falling();
    ASSERT_EQ(falling.size(), 4u);
    EXPECT_EQ(falling.front().baseKind, 3);
    EXPECT_EQ(falling.back().baseKind, 0);
    EXPECT_EQ(manager->bottomBubbleTransform, &Cell(0));
}

TEST_F(GoalTest, TheLowestBubbleSetsTheCameraTarget) {
    Load(Draw(11, {"0", "", "", "", "", "..4"}));
    PlaceAt(0, 0);
    PlaceAt(At(5, 10), -5 * 0.866f);
    manager->CellBoxPositionSet(false);
    EXPECT_EQ(manager->bottomCellIndex, At(5, 10));
    EXPECT_EQ(manager->bottomCell, &Cell(At(5, 10)));
    EXPECT_EQ(manager->bottomBubbleTransform, &Cell(At(5, 2)));
    EXPECT_EQ(game->totalLines, 6);
}

TEST_F(GoalTest, APixelLevelKeepsItsSquareInView) {
    Load(Draw(15, {"0", "", "", "1"}));
    EXPECT_EQ(manager->bottomSquareIndex, 14 * 65);
    manager->CellBoxPositionSet(false);
    EXPECT_EQ(manager->bottomCellIndex, 14 * 65);
    EXPECT_EQ(manager->bottomBubbleTransform, &Cell(14 * 65));

    // The editor's landscape view follows the bubbles.
    EditorStatic::landscapeMode = true;
    manager->CellBoxPositionSet(false);
    EditorStatic::landscapeMode = false;
    EXPECT_EQ(manager->bottomCellIndex, At(3, 14));
    EXPECT_EQ(manager->bottomBubbleTransform, &Cell(At(3, 0)));
}

TEST_F(GoalTest, TheCameraFollowsTheLowestBubbleThenFreesTheShooter) {
    Load(Draw(11, {"0", "1"}));
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    manager->cameraTransform = camera->transform();
    PlaceAt(At(1, 0), -5.0f);
    shooterObject->ShootAbleTrue();
    shooterObject->bubbleOnColorNumberPool = {5};  // a colour no bubble of the board has
    manager->CellBoxPositionSet(false);
    // The shooter is held while the camera moves.
    EXPECT_TRUE(manager->cellMove);
    EXPECT_FALSE(shooterObject->shootAble);
    Step(20);
    // Half a row a frame down until the bubble is within a quarter row of the target line.
    EXPECT_FALSE(manager->cellMove);
    EXPECT_NEAR(camera->transform()->position().y, -12 * 0.433f, 1e-4f);
    // Settled: the shooter is free again and draws from the colours in view.
    EXPECT_TRUE(shooterObject->shootAble);
    EXPECT_FALSE(shooterObject->isShooting);
    EXPECT_NE(shooterObject->bubbleOnColorNumberPool, std::vector<int>{5});

    // Above the target line the camera rises only up to its highest place.
    manager->cameraMaxPosition = -4.0f;
    PlaceAt(At(1, 0), 0.0f);
    manager->CellBoxPositionSet(false);
    EXPECT_FALSE(shooterObject->shootAble);
    Step(20);
    EXPECT_NEAR(camera->transform()->position().y, -12 * 0.433f + 3 * 0.433f, 1e-4f);
    EXPECT_FALSE(manager->cellMove);
    EXPECT_TRUE(shooterObject->shootAble);
}

}  // namespace
