#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/BubbleTypes.h"
#include "game/TutorialGuide.h"
#include "tests/game/ShooterFixture.h"

namespace {

struct AimCase {
    float degrees;
    int landingCell;
    int bounces;
};

// The fixture level has six full rows of 11 columns; row 6 (cells 384 to 394) is the first empty row and
// the side walls stand half a cell beyond the outer columns.
TEST_F(ShooterTest, AimingPredictsTheLandingCellAlsoAfterWallBounces) {
    LoadLevel(FilledLevel(6));
    const AimCase cases[] = {
        {90, 389, 0},   // straight up under the middle of the board
        {80, 391, 0},
        {100, 387, 0},
        {60, 394, 1},   // off the right wall into the right end of the row
        {120, 385, 1},
        {30, 387, 2},   // right wall, left wall, then up into the row
        {150, 391, 2},
    };
    for (const AimCase& c : cases) {
        AimAt(c.degrees);
        EXPECT_EQ(TargetNumber(), c.landingCell) << c.degrees << " degrees";
        EXPECT_EQ(bubbleShooter->wallBounceCount, c.bounces) << c.degrees << " degrees";
        // The landing bounces along the segment that reached the cell: mirrored once per wall.
        const engine::Vector2 aim = bubbleShooter->shootAngle;
        const float x = c.bounces % 2 == 0 ? aim.x : -aim.x;
        EXPECT_NEAR(bubbleShooter->lastGuideVector.x, x, 1e-4f) << c.degrees << " degrees";
        EXPECT_NEAR(bubbleShooter->lastGuideVector.y, aim.y, 1e-4f) << c.degrees << " degrees";
        ASSERT_NE(bubbleShooter->targetOutline, nullptr);
        EXPECT_TRUE(bubbleShooter->targetOutline->activeSelf());
    }
}

TEST_F(ShooterTest, ASearchThatMeetsOnlyWallsClearsTheTargetAndTheReleaseFiresNothing) {
    LoadLevel(FilledLevel(6));
    AimAt(90);
    ASSERT_EQ(TargetNumber(), 389);
    // So flat an aim bounces off every segment's wall without reaching a bubble.
    PointAt(20);
    EXPECT_EQ(bubbleShooter->targetCellControl, nullptr);
    EXPECT_FALSE(bubbleShooter->targetOutline->activeSelf());
    bubbleShooter->PointerUp();
    EXPECT_EQ(bubbleShooter->shootCount, 0);

    // With a predicted cell the release fires once.
    AimAt(90);
    bubbleShooter->PointerUp();
    EXPECT_EQ(bubbleShooter->shootCount, 1);
}

// A held aim searches again every frame; a search that finds no target says so once, and again only
// after a target was found and lost once more.
TEST_F(ShooterTest, AHeldAimThatFindsNoTargetWarnsOnceUntilItFindsOneAgain) {
    LoadLevel(FilledLevel(6));
    engine::Log::ClearEntries();
    const auto lostWarnings = [] { return engine::Log::Count(engine::LogLevel::Warning, "targetCellControl == null"); };
    for (int loss = 1; loss <= 2; ++loss) {
        AimAt(90);
        ASSERT_EQ(TargetNumber(), 389);
        PointAt(20);  // walls only, as above
        Step(5);
        EXPECT_EQ(bubbleShooter->targetCellControl, nullptr);
        EXPECT_EQ(lostWarnings(), loss) << "loss " << loss;
    }
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2) << "nothing else is said while the aim is held";
}

TEST_F(ShooterTest, ABoardWithNoEmptyCellNearTheAimIsWarnedOnce) {
    LoadLevel(FilledLevel(64));  // every row of the store is full
    engine::Log::ClearEntries();
    AimAt(90);
    Step(5);
    EXPECT_EQ(bubbleShooter->targetCellControl, nullptr);
    // The bubble met, the probe point around which no cell was free, and the lost target: once each.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "] Cell_"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "targetCellControl == null"), 1);
}

TEST_F(ShooterTest, AnAimAtTheLowestAngleTakesNoNewDirection) {
    LoadLevel(FilledLevel(6));
    AimAt(60);
    const engine::Vector2 before = bubbleShooter->shootAngle;
    // An aim whose vertical component equals the minimum is not allowed.
    bubbleShooter->pointerAngleMin = 2;  // no aim at all while the pointer moves
    PointAt(100);
    bubbleShooter->pointerAngleMin = bubbleShooter->pointerAngle.y;
    bubbleShooter->DrawGuideLine();
    EXPECT_EQ(bubbleShooter->shootAngle, before);
    EXPECT_FALSE(bubbleShooter->guideLineEnableBox->activeSelf());
    EXPECT_FALSE(bubbleShooter->targetOutline->activeSelf());
}

TEST_F(ShooterTest, TheShortGuideShowsThreeDotsPastTheFirstWall) {
    LoadLevel(FilledLevel(6));
    bubbleShooter->GuideLineOnOff();
    AimAt(60);
    EXPECT_EQ(TargetNumber(), 394);  // the landing search still runs
    EXPECT_FALSE(bubbleShooter->targetOutline->activeSelf());
    int shown = 0;
    for (engine::GameObject* dot : bubbleShooter->circleDot[1]) shown += dot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

TEST_F(ShooterTest, TheBoosterPreviewFindsTheCellsTheBoosterWillHit) {
    LoadLevel(FilledLevel(6));
    auto numbers = [&] {
        std::vector<int> found;
        for (engine::Collider2D* collider : bubbleShooter->cellArray)  // the roof colliders are no cells
            if (const auto* cell = collider->gameObject()->GetComponent<CellControl>()) found.push_back(cell->cellNumber);
        return found;
    };
    // The bomb: the bubbles around the predicted cell, nearest first.
    bubbleShooter->SpecialBubbleReady(static_cast<int>(ItemType::bomb));
    AimAt(90);
    ASSERT_EQ(TargetNumber(), 389);
    const std::vector<int> bomb = numbers();
    ASSERT_GE(bomb.size(), 2u);
    EXPECT_EQ(std::vector<int>(bomb.begin(), bomb.begin() + 2), (std::vector<int>{324, 325}));  // the two above it
    for (int number : bomb) EXPECT_LT(number, 384) << "only cells with a bubble";

    // The laser: a straight beam along the aim through every row, the first segment dotted to its end
    // whatever bubbles it crosses, and no later segment. The bomb is put back while the pointer is still held
    // (a release would fire it).
    bubbleShooter->SpecialBubbleCancel();
    bubbleShooter->SpecialBubbleReady(static_cast<int>(ItemType::laser));
    AimAt(80);
    std::vector<int> rows;
    for (int number : numbers()) rows.push_back(number / 64);
    for (int row = 0; row < 6; ++row) EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    for (engine::GameObject* dot : bubbleShooter->circleDot[0]) EXPECT_TRUE(dot->activeSelf());
    for (std::size_t i = 1; i < bubbleShooter->guideLinebox.size(); ++i) EXPECT_FALSE(bubbleShooter->guideLinebox[i]->activeSelf());
    EXPECT_FALSE(bubbleShooter->targetOutline->activeSelf());
}

TEST_F(ShooterTest, TheTutorialGuideFollowsItsFirstSegmentToTheWall) {
    LoadLevel(FilledLevel(6));
    engine::GameObject* holder = engine::GameObject::Create("TutorialGuide");
    holder->transform()->SetPosition(bubbleShooter->transform()->position());
    auto* guide = holder->AddComponent<TutorialGuide>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* segment = engine::GameObject::Create("Segment", holder);
        guide->guideLineTransform.push_back(segment->transform());
        for (int k = 0; k < 40; ++k)
            (i == 0 ? guide->circleDot_0 : guide->circleDot_1).push_back(engine::GameObject::Create("Dot", segment));
    }
    BubbleShooter::PointSegment(*guide->guideLineTransform[0], engine::Vector2{1, std::sqrt(3.0f)}.Normalized());
    Step();
    // At 60 degrees the first segment meets the right wall, 5.75 to the side and about 11.5 from the start.
    const engine::Vector3 bounce = guide->guideLineTransform[1]->position();
    EXPECT_NEAR(bounce.x, 5.75f, 1e-3f);
    EXPECT_NEAR(guide->shootAngle.x, 0.5f, 1e-4f);
    int shown = 0;
    for (engine::GameObject* dot : guide->circleDot_0) shown += dot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 19);  // 11.5 / 0.6 dots
    EXPECT_TRUE(guide->guideLineTransform[1]->gameObject()->activeSelf());  // past a wall the line goes on
}

}  // namespace
