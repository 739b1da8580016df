#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/UserData.h"
#include "game/BubbleControl.h"
#include "game/BubbleTypes.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "tests/game/ShooterFixture.h"
#include "tests/game/TurnEndHold.h"

namespace {

constexpr int kRed = 0;
constexpr int kFlightFrameLimit = 600;

// A level of blue and sky bubbles shot at with red ones: a shot never pops anything, so the cell it lands
// in keeps it. The turn end is counted and held, so the board stays as the shot left it.
class FireTest : public ShooterTest {
protected:
    void Load(const LevelData& data) {
        LoadLevel(data);
        game = GameManager::Instance();
        board = engine::FindObjectOfType<CellManager>(true);
        ASSERT_NE(board, nullptr);
        if (!hold) hold = engine::GameObject::Create("TurnEndHold")->AddComponent<TurnEndHold>();
        bubbleShooter->bubbleColorNum = {kRed, kRed};
    }

    void Load() { Load(FilledLevel(6, {3, 4})); }

    std::vector<BubbleControl*> FlyingShots() const {
        std::vector<BubbleControl*> flying;
        for (const auto& body : pool->bubbleRigidbodyPool)
            if (body.Get() && body->gameObject()->activeSelf()) flying.push_back(body->GetComponent<BubbleControl>());
        return flying;
    }

    // Steps until no shot body flies any more; the frames it took.
    int FlyOut() {
        int frames = 0;
        while (!FlyingShots().empty() && frames < kFlightFrameLimit) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Makes the shooter ready for another shot, as the turn end would; the boosters' blasts may have left
    // no goal bubble in view, which is no business of these tests.
    void Ready() {
        // A blast that cleared the board ends the level: the next shot plays it on.
        game->GameEnd();
        game->inGame = true;
        bubbleShooter->specialBubbleNumber = -1;
        bubbleShooter->specialBubbleShooted = false;
        bubbleShooter->ShootAbleTrue();
        bubbleShooter->ShootingFalse();
    }

    GameManager* game = nullptr;
    CellManager* board = nullptr;
    TurnEndHold* hold = nullptr;
    // The turn ends begun: those held so far and one that has just begun.
    int TurnEnds() const { return (hold ? hold->begun : 0) + (game && game->nextTurning ? 1 : 0); }
};

struct FlightCase {
    float degrees;
    int bounces;
    float shootSpeed;
};

TEST_F(FireTest, AReleasedShotComesToRestInThePredictedCellAtAnySpeed) {
    Load();
    const FlightCase cases[] = {
        {90, 0, 30},  {80, 0, 30},  {60, 1, 30},  {120, 1, 30}, {30, 2, 30},
        {150, 2, 30}, {90, 0, 300}, {60, 1, 300}, {30, 2, 300},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.shootSpeed);
        Ready();
        bubbleShooter->shootSpeed = c.shootSpeed;
        const int before = TurnEnds();
        const int shotsLeft = bubbleShooter->leftBubbleCount;
        AimAt(c.degrees);
        CellControl* predicted = bubbleShooter->targetCellControl;
        ASSERT_NE(predicted, nullptr);
        EXPECT_EQ(bubbleShooter->wallBounceCount, c.bounces);
        bubbleShooter->PointerUp();
        ASSERT_EQ(FlyingShots().size(), 1u);
        EXPECT_FALSE(bubbleShooter->shootAble);
        EXPECT_TRUE(bubbleShooter->isShooting);
        EXPECT_EQ(bubbleShooter->leftBubbleCount, shotsLeft - 1);

        EXPECT_LT(FlyOut(), kFlightFrameLimit);
        EXPECT_EQ(board->lastLandCellControl, predicted);
        EXPECT_TRUE(predicted->BubbleOn);
        EXPECT_EQ(predicted->colorNumber[0], kRed);
        EXPECT_EQ(bubbleShooter->shootBubbleColor, kRed);
        EXPECT_EQ(TurnEnds(), before + 1);
        EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "Unexpected : ")) << "the flight was lost";
        // The next shot meets the board as it was.
        predicted->BubbleOn = false;
        predicted->CellSet();
    }
}

TEST_F(FireTest, ALandingCellBesideThePathStillTakesTheShot) {
    Load();
    AimAt(90);
    ASSERT_EQ(TargetNumber(), 389);
    bubbleShooter->PointerUp();
    // The second cell to the left lies more than a cell beside the straight path: the shot's trigger never
    // touches it, and the shot rests there once it has come as near it as its path goes.
    bubbleShooter->targetCellControl = &Cell(388);
    FlyOut();
    EXPECT_TRUE(Cell(388).BubbleOn);
    EXPECT_FALSE(Cell(389).BubbleOn);
    EXPECT_EQ(board->lastLandCellControl, &Cell(388));
    EXPECT_EQ(TurnEnds(), 1);
}

struct LostCase {
    const char* name;
    bool clearTarget;  // else the landing cell is filled during the flight
    const char* warning;
};

TEST_F(FireTest, AFlightThatCannotEndInACellEndsTheTurn) {
    Load();
    // The view has scrolled down to row 5, so a shot without a landing cell is given up well below the roof.
    board->topCell = &Cell(5 * 64 + 5);
    const LostCase cases[] = {
        {"no landing cell", true, "Unexpected : targetCellControl : null"},
        {"a filled landing cell", false, "Unexpected : Bubble.y ("},
    };
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        engine::Log::ClearEntries();
        const int before = TurnEnds();
        AimAt(90);
        CellControl* predicted = bubbleShooter->targetCellControl;
        ASSERT_NE(predicted, nullptr);
        bubbleShooter->PointerUp();
        if (c.clearTarget)
            bubbleShooter->targetCellControl = nullptr;
        else
            predicted->BubbleOn = true;
        EXPECT_LT(FlyOut(), kFlightFrameLimit);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(TurnEnds(), before + 1);
        predicted->BubbleOn = false;
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Unexpected : targetCellControl : BubbleOn (389)"));
}

TEST_F(FireTest, NothingIsFiredWhileTheTimeIsHeld) {
    Load();
    AimAt(90);
    ASSERT_NE(bubbleShooter->targetCellControl, nullptr);
    engine::Time::SetTimeScale(0);
    bubbleShooter->PointerUp();
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(bubbleShooter->shootCount, 0);
    EXPECT_TRUE(FlyingShots().empty());
    EXPECT_TRUE(bubbleShooter->shootAble);
    EXPECT_FALSE(bubbleShooter->isShooting);
}

struct SpeedCase {
    engine::Vector2 direction;
    bool bounced;  // the walls have turned it an odd number of times
    float rowsClimbed;
    float factor;
};

TEST_F(FireTest, TheShotSpeedsUpRowByRowUpToTwiceItsStartSpeed) {
    Load();
    AimAt(90);  // a landing cell far above the climbs below
    const SpeedCase cases[] = {
        {{0, 1}, false, 1.5f, 1.05f},
        {{0, 1}, false, 10.5f, 1.5f},
        {{0, 1}, false, 25.5f, 2.0f},  // 2.25 by the rows, held at the largest factor
        {{0.6f, 0.8f}, false, 4.5f, 1.2f},
        {{0.6f, 0.8f}, true, 4.5f, 1.2f},
    };
    BubbleControl* shot = pool->bubbleRigidbodyPool.front()->GetComponent<BubbleControl>();
    ASSERT_NE(shot, nullptr);
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowsClimbed << " rows");
        shot->gameObject()->SetActive(true);
        shot->transform()->SetPosition({0, -60, 0});  // far below the board, so no guard ends the flight
        shot->Initialize(c.direction, 30, 0.05f, 2);
        engine::Rigidbody2D* body = shot->myRigidbody2D;
        if (c.bounced) body->velocity.x = -body->velocity.x;
        shot->transform()->SetPosition({0, -60 + c.rowsClimbed * 0.866f, 0});
        shot->Update();
        const float speed = 30 * c.factor;
        EXPECT_NEAR(shot->currentSpeed, speed, 1e-3f);
        // The direction stays that of the ideal reflections; a vertical shot keeps its launch velocity.
        const float x = (c.bounced ? -c.direction.x : c.direction.x) * speed;
        EXPECT_NEAR(body->velocity.x, x, 1e-3f);
        EXPECT_NEAR(body->velocity.y, c.direction.y * speed, 1e-3f);
        shot->gameObject()->SetActive(false);
    }
}

TEST_F(FireTest, ALargeShotShrinksToItsSizeFrameByFrame) {
    Load();
    AimAt(90);
    BubbleControl* shot = pool->bubbleRigidbodyPool.front()->GetComponent<BubbleControl>();
    shot->rendererTransform->localScale = {1.75f, 1.75f, 1};
    shot->gameObject()->SetActive(true);
    shot->transform()->SetPosition({0, -60, 0});
    shot->Initialize({0, 1}, 30, 0.05f, 2);
    std::vector<float> seen{shot->rendererTransform->localScale.x};
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        if (const float x = shot->rendererTransform->localScale.x; x != seen.back()) seen.push_back(x);
    }
    const std::vector<float> expected{1.75f, 1.45f, 1.15f, 0.85f, 1.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(shot->rendererTransform->localScale, (engine::Vector3{1, 1, 1}));
}

TEST_F(FireTest, TheLaserBurnsThePreviewAndTheTurnEndsHalfASecondLater) {
    // A column of specials under the shooter: an iron, two masks, a closed curtain, between plain bubbles.
    LevelData data = FilledLevel(6, {3, 4});
    auto set = [&](int row, int column, CellCode code) { data.cells[static_cast<std::size_t>(row * 11 + column)] = code; };
    set(1, 5, CellCode{true, static_cast<int>(BaseSpecialType::iron), -1, 3, -1});
    set(2, 4, CellCode{true, -1, static_cast<int>(OverlaySpecialType::mask), 3, -1});
    set(2, 5, CellCode{true, -1, static_cast<int>(OverlaySpecialType::mask), 4, -1});
    set(3, 5, CellCode{true, -1, static_cast<int>(OverlaySpecialType::curtain), 3, -1});
    Load(data);
    const int laserStock = bubbleShooter->specialBubbleCount[static_cast<std::size_t>(ItemType::laser)];

    bubbleShooter->SpecialBubbleReady(static_cast<int>(ItemType::laser));
    AimAt(90);
    std::vector<CellControl*> beam;
    for (engine::Collider2D* collider : bubbleShooter->cellArray)
        if (CellControl* cell = collider->gameObject()->GetComponent<CellControl>()) beam.push_back(cell);
    auto kindOf = [](const CellControl& cell) {
        if (cell.specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::iron)) return 'I';
        if (cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::mask)) return 'M';
        if (cell.specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::curtain)) return 'C';
        return '.';
    };
    std::string kinds;
    for (const CellControl* cell : beam) kinds += kindOf(*cell);
    for (char kind : {'I', 'M', 'C', '.'}) ASSERT_NE(kinds.find(kind), std::string::npos) << kinds;

    bubbleShooter->PointerUp();
    EXPECT_TRUE(FlyingShots().empty()) << "the laser does not fly";
    for (const CellControl* cell : beam) {
        SCOPED_TRACE(cell->cellNumber);
        switch (kindOf(*cell)) {
            case 'I':
            case 'C':
                EXPECT_TRUE(cell->BubbleOn);
                break;
            case 'M':
                EXPECT_TRUE(cell->BubbleOn);
                EXPECT_EQ(cell->specialCount, 1) << "one laser hit";
                break;
            default:
                EXPECT_FALSE(cell->BubbleOn);
                EXPECT_TRUE(cell->colorPopAdded);
        }
    }
    EXPECT_EQ(board->cellPopCount, static_cast<int>(std::count(kinds.begin(), kinds.end(), '.')));
    EXPECT_EQ(bubbleShooter->specialBubbleCount[static_cast<std::size_t>(ItemType::laser)], laserStock - 1);

    // The beam shines for half a second of game time, then the turn ends; its own landing cell stays empty.
    Step(FramesFor(0.5) - 2);
    EXPECT_EQ(TurnEnds(), 0);
    Step(4);
    EXPECT_EQ(TurnEnds(), 1);
    EXPECT_FALSE(Cell(389).BubbleOn);
    EXPECT_TRUE(FlyingShots().empty());
}

struct BoosterCase {
    ItemType booster;
    bool fullGauge;
    bool tutorial;
    int storedBefore;        // the install-wide counter before the shot
    const char* counterKey;  // nullptr: the booster has no counter
    int stockChange;
    int achievement;  // -1 none
};

TEST_F(FireTest, FiringABoosterPaysForItAndCountsBombsAndLasers) {
    Load();
    game->useAchievement = true;
    std::vector<int> unlocked;
    game->reportAchievement = [&](int achievement) { unlocked.push_back(achievement); };
    const BoosterCase cases[] = {
        {ItemType::bomb, false, false, 0, "BOOST_BOMB", -1, -1},
        {ItemType::bomb, true, false, 9, "BOOST_BOMB", 0, 73},
        {ItemType::bomb, false, true, 49, "BOOST_BOMB", 0, 75},  // free during its tutorial, counted all the same
        {ItemType::laser, false, false, 29, "BOOST_LASER", -1, 80},
        {ItemType::laser, true, false, 0, "BOOST_LASER", 0, -1},
        {ItemType::laser, false, true, 999, "BOOST_LASER", 0, 84},
        {ItemType::rainbow, false, false, 0, nullptr, -1, -1},
        {ItemType::lightning, false, false, 0, nullptr, -1, -1},
        {ItemType::lightning, false, true, 0, nullptr, 0, -1},
    };
    for (const BoosterCase& c : cases) {
        const int num = static_cast<int>(c.booster);
        SCOPED_TRACE(testing::Message() << "booster " << num << (c.fullGauge ? " from the gauge" : "")
                                        << (c.tutorial ? " in its tutorial" : ""));
        Ready();
        unlocked.clear();
        for (float& gauge : game->itemGaugeValue) gauge = 0;
        game->itemGaugeValue[static_cast<std::size_t>(num)] = c.fullGauge ? 1.0f : 0.0f;
        game->itemTutorialNum = c.tutorial ? num : -1;
        game->usedItem = false;
        bubbleShooter->SpecialBubbleCountControl(num, 5);
        if (c.counterKey) UserData::SaveData(c.counterKey, c.storedBefore);
        const int bombs = UserData::LoadData("BOOST_BOMB", 0);
        const int lasers = UserData::LoadData("BOOST_LASER", 0);
        const int stock = bubbleShooter->specialBubbleCount[static_cast<std::size_t>(num)];

        bubbleShooter->SpecialBubbleReady(num);
        ASSERT_EQ(bubbleShooter->specialBubbleNumber, num);
        AimAt(90);
        ASSERT_NE(bubbleShooter->targetCellControl, nullptr);
        bubbleShooter->PointerUp();

        EXPECT_EQ(bubbleShooter->specialBubbleCount[static_cast<std::size_t>(num)], stock + c.stockChange);
        if (c.fullGauge) {
            EXPECT_EQ(game->itemGaugeValue[static_cast<std::size_t>(num)], 0.0f);
        }
        // A laser from the full gauge keeps the combo going into the next shot.
        EXPECT_EQ(game->comboCountUp, c.fullGauge && c.booster == ItemType::laser);
        EXPECT_EQ(UserData::LoadData("BOOST_BOMB", 0), bombs + (c.booster == ItemType::bomb ? 1 : 0));
        EXPECT_EQ(UserData::LoadData("BOOST_LASER", 0), lasers + (c.booster == ItemType::laser ? 1 : 0));
        EXPECT_EQ(unlocked, c.achievement < 0 ? std::vector<int>{} : std::vector<int>{c.achievement});
        EXPECT_TRUE(game->usedItem);
        EXPECT_TRUE(bubbleShooter->specialBubbleShooted);
        EXPECT_EQ(bubbleShooter->shootBubbleColor, -1);
        FlyOut();
        Step(FramesFor(0.5) + 1);  // the laser's beam ends
    }
}

}  // namespace
