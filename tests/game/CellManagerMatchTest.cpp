#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/game/MatchFixture.h"

namespace {

using RingList = std::vector<std::vector<int>>;

TEST_F(MatchTest, ThreeOrMoreOfAColourPopRingByRing) {
    Load(Draw(11, {"00000"}));
    Land(At(1, 2));
    // Ring 0 is the shot; then the cells first reached after one, two and three steps, in neighbour order.
    EXPECT_EQ(Rings(), (RingList{{At(1, 2)}, {At(0, 2), At(0, 3)}, {At(0, 1), At(0, 4)}, {At(0, 0)}}));
    EXPECT_EQ(manager->cellPopCount, 6);
    EXPECT_EQ(TurnsEnded(), 1);
    EXPECT_EQ(manager->lastLandCellControl, &Cell(At(1, 2)));
}

TEST_F(MatchTest, TheRingsPopAShrinkingGapApart) {
    Load(Draw(11, {"00000"}));
    const int landed = engine::Time::frameCount();
    Land(At(1, 2));
    ASSERT_EQ(popFrames.size(), 6u);
    // 0.04 s (three frames at 60 a second) before the shot pops, then about as long between rings.
    EXPECT_EQ(popFrames[0] - landed, FramesFor(0.04));
    for (std::size_t i = 1; i < popFrames.size(); ++i) EXPECT_LE(popFrames[i] - popFrames[i - 1], FramesFor(0.04));
}

TEST_F(MatchTest, FewerThanThreeStayAndTheTurnEnds) {
    Load(Draw(11, {"01"}));
    Land(At(1, 0));
    EXPECT_TRUE(popped.empty());
    EXPECT_EQ(TurnsEnded(), 1);
    EXPECT_TRUE(Cell(At(1, 0)).BubbleOn);
    EXPECT_EQ(Cell(At(1, 0)).colorNumber[0], 0);
    EXPECT_EQ(manager->cellPopCount, 2);
}

struct GroupCase {
    const char* name;
    std::vector<std::pair<int, CellCode>> row0;  // column and code of the cells of row 0
    std::vector<int> expectPopped;               // the cells that pop, in order (empty: nothing pops)
};

TEST_F(MatchTest, WhoJoinsAGroup) {
    // The shot (colour 0) lands at row 1, column 1, below row 0's columns 1 and 2.
    const CellCode plain0{true, -1, -1, 0, -1};
    const CellCode plain3{true, -1, -1, 3, -1};
    const CellCode plain4{true, -1, -1, 4, -1};
    const int shot = At(1, 1);
    const std::vector<GroupCase> cases = {
        // A duet joined by its second colour passes that colour on, not its first.
        {"duet by second colour", {{0, plain0}, {1, CellCode{true, 2, -1, 3, 0}}, {2, plain3}}, {shot, 1, 0}},
        // A duet joined by its first colour passes its first colour.
        {"duet by first colour", {{0, plain4}, {1, CellCode{true, 2, -1, 0, 4}}, {2, plain0}}, {shot, 1, 2}},
        // Glue of the shot's colour does not count in the landing search, but counts once the shot pops.
        {"glue with another", {{1, CellCode{true, -1, 2, 0, -1}}, {2, plain0}}, {shot, 1, 2}},
        {"glue alone", {{1, CellCode{true, -1, 15, 0, -1}}, {2, plain3}}, {}},
        {"closed curtain", {{1, CellCode{true, -1, 23, 0, -1}}, {2, plain0}}, {}},
        {"mask beside a plain", {{0, plain0}, {1, CellCode{true, 2, 24, 0, 0}}, {2, plain0}}, {}},
        {"stone", {{1, CellCode{true, 0, -1, 0, -1}}, {2, plain0}}, {}},
        {"iron", {{1, CellCode{true, 1, -1, 0, -1}}, {2, plain0}}, {}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData data = Draw(11, {});
        for (const auto& [column, code] : c.row0) Put(data, 0, column, code);
        Load(data);
        ClearWatch();
        Land(shot);
        std::vector<int> expected = c.expectPopped;
        EXPECT_EQ(popped, expected);
        EXPECT_EQ(TurnsEnded(), 1);
    }
}

TEST_F(MatchTest, AnOpenCurtainJoins) {
    LevelData data = Draw(11, {});
    Put(data, 0, 1, CellCode{true, -1, 23, 0, -1});
    Put(data, 0, 2, CodeOf('0'));
    Load(data);
    Cell(1).specialCount = 1;
    Land(At(1, 1));
    EXPECT_EQ(popped, (std::vector<int>{At(1, 1), 1, 2}));
}

TEST_F(MatchTest, ABlackHoleSwallowsEvenABooster) {
    for (int shotBooster : {-1, static_cast<int>(ItemType::bomb)}) {
        SCOPED_TRACE(shotBooster);
        Load(Draw(11, {"0H0"}));
        booster = shotBooster;
        ClearWatch();
        engine::Log::ClearEntries();
        shotColor = 2;
        Land(At(1, 0));  // beside the black hole at row 0, column 1
        EXPECT_FALSE(Cell(At(1, 0)).BubbleOn);
        EXPECT_TRUE(popped.empty());
        EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Info, "[CellControl.SpecialBubblePop]")) << "the booster went off";
        EXPECT_EQ(TurnsEnded(), 1);
        EXPECT_EQ(manager->blackHoleTransform, &Cell(1));
        const std::vector<FallingBubble> falling = Falling();
        ASSERT_EQ(falling.size(), 1u);
        EXPECT_EQ(falling[0].dropType, FallingBubble::Swallowed);
        EXPECT_EQ(falling[0].colorNum_0, 2);
        EXPECT_EQ(falling[0].colorNum_1, -1);
        for (const auto& copy : pool->dropBubblePool) copy->gameObject()->SetActive(false);
    }
}

TEST_F(MatchTest, ACloudBesideTheShotPopsBeforeTheMatch) {
    Load(Draw(11, {".C00"}));
    Land(At(1, 1));  // beside the cloud at column 1 and the bubble at column 2
    ASSERT_FALSE(popped.empty());
    EXPECT_EQ(popped.front(), 1);  // the cloud, at once
    EXPECT_EQ(popped, (std::vector<int>{1, At(1, 1), 2, 3}));
}

TEST_F(MatchTest, AMaskTakesTheShotYetItsColourStillMatches) {
    LevelData data = Draw(11, {"00"});
    Put(data, 1, 1, CellCode{true, -1, 24, 4, -1});  // a mask right of the landing cell
    Load(data);
    Land(At(1, 0));
    // The mask takes the landing bubble (and turns once), which never stands on the board; the shot's colour
    // still matches its neighbours, which pop.
    EXPECT_EQ(Cell(At(1, 1)).specialCount, 1);
    EXPECT_TRUE(Cell(At(1, 1)).BubbleOn);
    EXPECT_FALSE(Cell(At(1, 0)).BubbleOn);
    EXPECT_EQ(popped, (std::vector<int>{0, 1}));
}

TEST_F(MatchTest, ABoosterFiresItsEffectAndNeverStays) {
    Load(Draw(11, {"00"}));
    booster = static_cast<int>(ItemType::lightning);
    engine::Log::ClearEntries();
    Place(At(1, 0));
    StepWatching(10);
    // The lightning goes off from the landing cell (its reach is the hits' business) and ends the turn.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "[CellControl.SpecialBubblePop] 2"), 1);
    EXPECT_EQ(TurnsEnded(), 1);
    EXPECT_FALSE(Cell(At(1, 0)).BubbleOn);
    EXPECT_TRUE(popped.empty());
}

TEST_F(MatchTest, AShotWhereADuetStoodKeepsNoSecondColour) {
    LevelData data = Draw(11, {"12"});
    Put(data, 1, 0, CellCode{true, 2, -1, 3, 5});
    Load(data);
    Cell(At(1, 0)).BubbleOn = false;  // the duet has popped; its cell keeps its old colours
    Cell(At(1, 0)).CellSet();
    Land(At(1, 0));
    EXPECT_EQ(Cell(At(1, 0)).colorNumber, (std::array<int, 2>{0, -1}));
    EXPECT_EQ(Cell(At(1, 0)).specialBubbleNumber, (std::array<int, 2>{-1, -1}));
}

TEST_F(MatchTest, TheLevelResetStopsThePops) {
    Load(Draw(11, {"00000"}));
    Place(At(1, 2));
    StepWatching(FramesFor(0.04));
    ASSERT_EQ(popped.size(), 1u);  // the shot itself
    manager->StopColorPop();
    StepWatching(60);
    EXPECT_EQ(popped.size(), 1u);
    EXPECT_EQ(TurnsEnded(), 0);
}

TEST_F(MatchTest, TheLandingCellsPictureBouncesAndComesBack) {
    Load(Draw(11, {"1"}));
    engine::GameObject* picture = engine::GameObject::Create(std::string(CellControl::kSpriteChild), Cell(At(1, 0)).gameObject());
    shooterObject->lastGuideVector = {0, 3};
    Place(At(1, 0));
    Step(4);
    EXPECT_NEAR(picture->transform()->localPosition.y, 0.1f, 1e-5f);  // five steps of 0.02 out
    Step(5);
    EXPECT_NEAR(picture->transform()->localPosition.y, 0.0f, 1e-5f);
    EXPECT_EQ(Cell(At(1, 0)).gameObject()->transform()->localPosition, (engine::Vector3{}));
}

// A winding group on a full 64 x 64 board: even rows of colour 0 joined end to end through one cell of
// each odd row, so the group needs about two thousand rings, twice the ring lists the scene starts with.
TEST_F(MatchTest, APopOfAnySizePopsWhole) {
    std::vector<std::string> rows;
    for (int r = 0; r < 63; ++r) {
        if (r % 2 == 0) {
            rows.emplace_back(64, '0');
        } else {
            std::string wall(64, '1');
            wall[(r / 2) % 2 == 0 ? 63 : 0] = '0';
            rows.push_back(wall);
        }
    }
    rows.emplace_back(64, '.');
    Load(Draw(64, rows));
    grid->SetActive(false);  // the pictures play no part here; hidden, the two thousand frames run faster
    const int group = 32 * 64 + 31 + 1;  // the even rows, the passages and the shot
    Land(At(63, 0), 4000);
    EXPECT_EQ(TurnsEnded(), 1);
    EXPECT_EQ(manager->cellPopCount, group);
    ASSERT_EQ(static_cast<int>(popped.size()), group);
    EXPECT_GT(Rings().size(), 1000u);
    for (int r = 0; r < 63; r += 2) EXPECT_FALSE(Cell(At(r, 0)).BubbleOn) << r;
    // The last cell reached is the far end of the roof row.
    EXPECT_EQ(popped.back(), At(0, 0));
}

}  // namespace
