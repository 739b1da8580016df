/*
 * Tests the copies of bubbles that leave the board, from the launch to the filled gauge. A launch
 * takes a bubble's record and the pools, books the score at once where the kind scores, and
 * switches on a pooled falling copy. About a second later a dropped copy hands over to a collected
 * copy, whose arrival fills the bomb gauge. Copy counts have to be set before the pools are built,
 * and the pools built before a launch; the tests then step frames and judge the result by which
 * pooled objects are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GlobalDefine.h"
#include "engine/ui/Text.h"
#include "game/BoardHooks.h"
#include "game/BubbleTypes.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/CollectBubbleControl.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "scenes/BoardTemplates.h"
#include "tests/support/TestEngine.h"
#include "ui/UIManager.h"

namespace {

// The board's pooled copies made from the game scene's templates, with a game manager that holds the
// scene's managers and a collector below the board where the game scene's shooter stands.
class FallingBubbleTest : public EngineTest {
protected:
    // The nominal share of the gauge for one collected bubble. The checks allow 0.011 around it,
    // because a fill in hundredths may end at 0.09 instead of 0.1.
    static constexpr float kBombGaugeStep = 0.1f;

    // Ties the managers together but makes no pooled copies, so a test can still change the copy
    // counts until it calls BuildPools. The visuals are set up on the cell and resource managers
    // before Initialize runs, and the game manager comes last because it points at the others.
    void SetUp() override {
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        cells = engine::GameObject::Create("CellManager")->AddComponent<CellManager>();
        cells->poolManager = pools;
        cells->effectBox = engine::GameObject::Create("EffectBox");
        cells->bubbleBox = engine::GameObject::Create("BubbleBox");
        resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        scenes::SetUpBoardVisuals(*cells, *resources);
        resources->Initialize();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->shotBubbleScale = {0.8f, 0.8f, 1};

        // The shooter only carries the collector here; it stays switched off.
        engine::GameObject* shooterObject = engine::GameObject::Create("BubbleShooter");
        // The object is switched off before the component goes on, so BubbleShooter is never
        // attached to an active object.
        shooterObject->SetActive(false);
        shooter = shooterObject->AddComponent<BubbleShooter>();
        collector = engine::GameObject::Create("BubbleCollecter")->transform();
        collector->localPosition = {0, -17.5f, 0};
        shooter->bubbleCollecterTransfrom = collector;

        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->resourceManager = resources;
        game->poolManager = pools;
        game->cellManager = cells;
        game->bubbleShooter = shooter;
        game->uiManager = ui;
    }

    // Makes the copies by the counts in prefabList. A later call replaces the pools: the busy
    // cases go from five falling copies to none and then expect a launch to find none.
    void BuildPools() { cells->CreateBubblePrefabs(); }

    // High above the collector: a dropped copy falls far in its second, and one that reaches the floor height
    // by then sends a collected copy that arrives at once.
    static constexpr engine::Vector3 kHigh{0, 40, 0};

    // Describes a bubble at kHigh. A kind or count of -1 means the bubble has none; the second
    // colour is not among the arguments, so a duet has to set colorNum_1 afterwards.
    static FallingBubble Bubble(int dropType, int color, int base = -1, int overlay = -1, int count = -1) {
        FallingBubble bubble;
        bubble.dropType = dropType;
        bubble.position = kHigh;
        bubble.colorNum_0 = color;
        bubble.baseKind = base;
        bubble.overlayKind = overlay;
        bubble.specialCount = count;
        return bubble;
    }

    // The copies in use (active), in pool order.
    std::vector<DropBubbleControl*> ActiveDrops() const {
        std::vector<DropBubbleControl*> out;
        for (const auto& copy : pools->dropBubblePool)
            if (copy && copy->gameObject()->activeSelf()) out.push_back(copy.Get());
        return out;
    }
    std::vector<CollectBubbleControl*> ActiveCollects() const {
        std::vector<CollectBubbleControl*> out;
        // The objects and their controls lie in two lists with matching indexes, so the object at
        // i tells whether the control at i is in use.
        for (std::size_t i = 0; i < pools->collectBubblePool.size(); ++i)
            if (pools->collectBubblePool[i]->activeSelf()) out.push_back(pools->collectBubbleControlPool[i].Get());
        return out;
    }
    int ActiveLabels() const {
        int n = 0;
        for (const auto& label : pools->plusScorePool) n += label->activeSelf() ? 1 : 0;
        return n;
    }

    // Sends the first collected copy from `from` (as a dropped copy does) and returns it.
    CollectBubbleControl* SendCollected(engine::Vector3 from) {
        engine::GameObject* flyer = pools->collectBubblePool.at(0).Get();
        flyer->transform()->SetPosition(from);
        // Switching the object on starts the flight, which can end within this very call, so the
        // position has to be set first. A copy sent from y -10 is inactive again when SetActive
        // returns.
        flyer->SetActive(true);
        return pools->collectBubbleControlPool.at(0).Get();
    }
    bool CollectedFlying() const { return pools->collectBubblePool.at(0)->activeSelf(); }

    // Steps until the bomb gauge stops moving (the gauge may fill step by step) and returns it.
    float SettledBombGauge() {
        Step(30);
        return game->itemGaugeValue[0];
    }

    // A missing renderer, a disabled one and one without a sprite all give null, so a hidden
    // picture compares equal to the null that Entry returns for -1.
    static std::shared_ptr<engine::Sprite> Shown(const engine::SpriteRenderer* renderer) {
        return renderer && renderer->enabled() ? renderer->sprite : nullptr;
    }
    static std::shared_ptr<engine::Sprite> Entry(const ResourceManager::SpriteTable& table, int index) {
        return index < 0 ? nullptr : table.at(static_cast<std::size_t>(index));
    }

    PoolManager* pools = nullptr;
    CellManager* cells = nullptr;
    ResourceManager* resources = nullptr;
    UIManager* ui = nullptr;
    BubbleShooter* shooter = nullptr;
    engine::Transform* collector = nullptr;
    GameManager* game = nullptr;
};

struct PictureCase {
    const char* name;
    int color0, color1, base, overlay, count;
    // Expected table entries (-1 none) of the bubble, duet, base and overlay pictures; the counter label.
    int bubble, duet, baseSprite;
    // Overlay looks the sprite up in cellTexCurrent_Special_1 and State in
    // cellTexCurrent_Special_2; None expects no overlay picture at all.
    enum OverlayTable { None, Overlay, State } overlayTable;
    int overlaySprite;
    const char* label;
};

TEST_F(FallingBubbleTest, ACopyShowsTheBubbleByItsKindsWhileFallingAndWhileCollected) {
    // In these rows a base kind of 0 hides the bubble and shows base entry 0, while the duet's
    // base kind of 2 shows two colour pictures and no base. Overlay 24 picks state entry count +
    // 2, so count 0 gives 2 and count 2 gives 4, but count 9 shows nothing. The counters show the
    // overlay kind less 4: 5 gives 1 and 13 gives 9.
    const PictureCase cases[] = {
        {"plain", 3, -1, -1, -1, -1, 3, -1, -1, PictureCase::None, -1, ""},
        {"duet", 1, 4, 2, -1, -1, 1, 4, -1, PictureCase::None, -1, ""},
        {"stone", 0, -1, 0, -1, -1, -1, -1, 0, PictureCase::None, -1, ""},
        {"chain", 2, -1, -1, 0, -1, 2, -1, -1, PictureCase::Overlay, 0, ""},
        {"curtain open", 2, -1, -1, 23, 1, 2, -1, -1, PictureCase::State, 1, ""},
        {"mask first state", 5, -1, -1, 24, 0, 5, -1, -1, PictureCase::State, 2, ""},
        {"mask third state", 5, -1, -1, 24, 2, 5, -1, -1, PictureCase::State, 4, ""},
        {"mask last state", 5, -1, -1, 24, 9, 5, -1, -1, PictureCase::None, -1, ""},
        {"first counter", 4, -1, -1, 5, -1, 4, -1, -1, PictureCase::None, -1, "1"},
        {"last counter", 4, -1, -1, 13, -1, 4, -1, -1, PictureCase::None, -1, "9"},
    };
    // All cases are in flight at the same time, so each needs its own falling and its own
    // collected copy.
    cells->prefabList[CellManager::DropBubble].Count = static_cast<int>(std::size(cases));
    cells->prefabList[CellManager::CollectBubble].Count = static_cast<int>(std::size(cases));
    BuildPools();
    for (const PictureCase& c : cases) {
        FallingBubble bubble = Bubble(DropBubbleControl::Dropped, c.color0, c.base, c.overlay, c.count);
        bubble.colorNum_1 = c.color1;
        ASSERT_TRUE(DropBubbleControl::Launch(bubble, *pools)) << c.name;
    }
    // Both the falling and the collected control can be passed as a BubbleCopy, so the same checks
    // run before and after the hand-over and show that no picture is lost in it.
    auto expectLook = [&](const BubbleCopy& copy, const PictureCase& c, const char* when) {
        SCOPED_TRACE(std::string(c.name) + " " + when);
        EXPECT_EQ(Shown(copy.cellSpriteRenderer_0), Entry(resources->cellTexCurrent_Bubble, c.bubble));
        EXPECT_EQ(Shown(copy.cellSpriteRenderer_1), Entry(resources->cellTexCurrent_Duet, c.duet));
        EXPECT_EQ(Shown(copy.SpecialCellSpriteRenderer_0), Entry(resources->cellTexCurrent_Special_0, c.baseSprite));
        const ResourceManager::SpriteTable& table = c.overlayTable == PictureCase::State
                                                        ? resources->cellTexCurrent_Special_2
                                                        : resources->cellTexCurrent_Special_1;
        const auto overlay = c.overlayTable == PictureCase::None ? nullptr : Entry(table, c.overlaySprite);
        if (c.overlayTable != PictureCase::None) {
            // Without this check a sprite missing from the atlas would give null on both sides,
            // and the comparison below would pass without a picture.
            EXPECT_NE(overlay, nullptr);  // the atlas has it
        }
        EXPECT_EQ(Shown(copy.SpecialCellSpriteRenderer_1), overlay);
        EXPECT_EQ(copy.countBubbleLabel->text, c.label);
    };
    // Copies come back in pool order, and the loop below matches them to the cases by index, so
    // the launches must have taken the copies in that same order.
    const std::vector<DropBubbleControl*> falling = ActiveDrops();
    ASSERT_EQ(falling.size(), std::size(cases));
    for (std::size_t i = 0; i < falling.size(); ++i) expectLook(*falling[i], cases[i], "falling");

    Step(FramesFor(1.0) + 1);  // the dropped copies send their collected copies
    const std::vector<CollectBubbleControl*> collected = ActiveCollects();
    ASSERT_EQ(collected.size(), std::size(cases));
    for (std::size_t i = 0; i < collected.size(); ++i) expectLook(*collected[i], cases[i], "collected");
}

TEST_F(FallingBubbleTest, ADroppedCounterCellShowsItsNumberWhileFallingAndCollected) {
    BuildPools();
    engine::GameObject* cellObject = engine::GameObject::Create("Cell");
    cellObject->transform()->localPosition = kHigh;
    auto* cell = cellObject->AddComponent<CellControl>();
    cell->resourceManager = resources;
    cell->BubbleOn = true;
    cell->colorNumber = {2, -1};
    // The second number is the overlay kind: 11 less 4 gives the counter 7 that the label must
    // show.
    cell->specialBubbleNumber = {-1, 11};
    cell->CellSet();
    const std::string onBoard = cell->countBubbleLabel;
    ASSERT_EQ(onBoard, "7");

    // The board sends its own copy when no hook stands in for it.
    ASSERT_TRUE(cell->Drop(cells));
    EXPECT_FALSE(cell->BubbleOn);
    const std::vector<DropBubbleControl*> falling = ActiveDrops();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(falling[0]->countBubbleLabel->text, onBoard);
    EXPECT_EQ(Shown(falling[0]->countBubbleSprite), resources->CounterSprite(7));
    EXPECT_EQ(falling[0]->transform()->position(), kHigh);

    Step(FramesFor(1.0) + 1);
    const std::vector<CollectBubbleControl*> collected = ActiveCollects();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]->countBubbleLabel->text, onBoard);
    EXPECT_EQ(Shown(collected[0]->countBubbleSprite), resources->CounterSprite(7));
}

TEST_F(FallingBubbleTest, ADropScoresAtOnceShowsItsHundredASecondLaterAndFadesAway) {
    BuildPools();
    ASSERT_TRUE(DropBubbleControl::Launch(Bubble(DropBubbleControl::Dropped, 1), *pools));
    DropBubbleControl* copy = ActiveDrops().at(0);
    EXPECT_EQ(game->score, 100);
    // Tossed up, then falling fast under the shooter's gravity; it drops through the board.
    EXPECT_GT(copy->_rigidbody2D->velocity.y, 0);
    EXPECT_NEAR(copy->_rigidbody2D->velocity.Magnitude(), copy->bounceSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(copy->_rigidbody2D->gravityScale, 5 * ui->shooterScale);
    // The circle is solid, yet a collision mask of 0 leaves it nothing to collide with, which is
    // how the copy passes through the board.
    EXPECT_FALSE(copy->circleCollider2D->isTrigger);
    EXPECT_EQ(copy->_rigidbody2D->collisionMask, 0);

    // Brackets the moment: two frames short of the second nothing shows yet, and three frames
    // more, one past the second, the label must be up.
    Step(FramesFor(1.0) - 2);
    EXPECT_EQ(game->displayScore, 0);
    EXPECT_EQ(ActiveLabels(), 0);
    Step(3);
    EXPECT_EQ(ActiveLabels(), 1);
    EXPECT_EQ(pools->plusScoreTextPool[0]->text, "100");
    EXPECT_EQ(pools->plusScoreOutLinePool[0]->color, resources->BubbleColorOf(1));
    // A count-up of 100 takes nine tens and then ten ones, nineteen steps, so thirty frames are
    // enough for it and for the fading.
    Step(30);  // the count-up may take its steps
    EXPECT_EQ(game->displayScore, 100);
    EXPECT_EQ(game->score, 100);
    EXPECT_TRUE(ActiveDrops().empty());  // ten fading frames, then back in the pool
}

struct GaugeCase {
    const char* name;
    bool clear;
    float before;
    float after;
};

TEST_F(FallingBubbleTest, ACollectedBubbleFillsTheBombGaugeByATenthOrEmptiesItAfterTheClear) {
    const GaugeCase cases[] = {
        {"playing", false, 0.2f, 0.3f},
        {"cleared", true, 0.6f, 0.0f},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPools();
        game->clear = c.clear;
        game->itemGaugeValue[0] = c.before;
        ASSERT_TRUE(DropBubbleControl::Launch(Bubble(DropBubbleControl::Dropped, 0), *pools));
        Step(FramesFor(1.0) + 1);
        ASSERT_EQ(ActiveCollects().size(), 1u);
        EXPECT_FLOAT_EQ(game->itemGaugeValue[0], c.before);  // booked when it arrives
        // The gauge's own steps may leave a hundredth short of a whole tenth.
        EXPECT_NEAR(SettledBombGauge(), c.after, 0.011f);
        EXPECT_TRUE(ActiveCollects().empty());
    }
}

struct FlightCase {
    const char* name;
    engine::Vector3 collector;
    engine::Vector3 from;
    // With 0 the flight is already over when the copy has been switched on.
    int frames;  // the flight has ended after this many frames
};

// A copy moves 8 units a frame. From y 0 towards 20 it stands at 8, 16 and 24, so the third frame
// has passed the collector; from x -30 towards 0 it stands at -22, -14, -6 and 2, so the fourth
// has. Neither comes within a unit, and both stay high above the floor, so only the check for
// passing can end these flights.
TEST_F(FallingBubbleTest, ACollectedFlightEndsAtTheCollectorAtTheFloorOrOnceItPassedTheCollector) {
    const FlightCase cases[] = {
        {"at the floor height", {0, -17.5f, 0}, {3, -10, 0}, 0},
        {"below the floor height", {0, -17.5f, 0}, {3, -12, 0}, 0},
        {"within a unit of the collector", {0, 20, 0}, {0.5f, 19.5f, 0}, 0},
        // Steps of 8 from 20 units below leave 4 short, then leap 4 past: it would rise for ever.
        {"from below, leaping past", {0, 20, 0}, {0, 0, 0}, 3},
        {"from the side, leaping past", {0, 20, 0}, {-30, 20, 0}, 4},
    };
    BuildPools();
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        collector->localPosition = c.collector;
        // The gauge is not reset between cases, so each case measures its own rise; five rises of
        // about a tenth stay clear of the point where the gauge snaps to full.
        const float before = game->itemGaugeValue[0];
        SendCollected(c.from);
        if (c.frames > 0) {
            Step(c.frames - 1);
            EXPECT_TRUE(CollectedFlying());
            Step(1);
        }
        EXPECT_FALSE(CollectedFlying());
        EXPECT_NEAR(SettledBombGauge() - before, kBombGaugeStep, 0.011f);
    }
}

TEST_F(FallingBubbleTest, ACollectedFlightEndsInBoundedFramesWhenTheCollectorRunsAway) {
    BuildPools();
    collector->localPosition = {0, 20, 0};
    SendCollected({0, 0, 0});
    // The collector flees faster than the bubble flies, straight ahead of it.
    int frames = 0;
    // The bound runs past the permitted flight length, so a flight that never ends stops the loop
    // and fails the checks instead of hanging the test.
    for (; CollectedFlying() && frames <= CollectBubbleControl::kMaxFlightFrames + 1; ++frames) {
        // Ten units a frame against the bubble's eight: the gap of 20 grows by 2 each frame, so
        // neither closeness nor passing can end the flight and only the frame limit is left.
        collector->localPosition = collector->localPosition + engine::Vector3{0, 10, 0};
        Step();
    }
    EXPECT_FALSE(CollectedFlying());
    EXPECT_EQ(frames, CollectBubbleControl::kMaxFlightFrames);
    EXPECT_NEAR(SettledBombGauge(), kBombGaugeStep, 0.011f);
}

struct BusyCase {
    const char* name;
    int dropCopies;
    int collectCopies;
    bool launched;
};

TEST_F(FallingBubbleTest, WithEveryCopyBusyTheScoreAndTheGaugeAreStillBooked) {
    const BusyCase cases[] = {
        {"no falling copy", 0, 5, false},
        {"no collected copy", 5, 0, true},
        {"neither", 0, 0, false},
    };
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        cells->prefabList[CellManager::DropBubble].Count = c.dropCopies;
        cells->prefabList[CellManager::CollectBubble].Count = c.collectCopies;
        BuildPools();
        // The cases share one game manager, so both scores and the gauge are put back by hand.
        game->score = game->displayScore = 0;
        game->itemGaugeValue[0] = 0;
        EXPECT_EQ(DropBubbleControl::Launch(Bubble(DropBubbleControl::Dropped, 2), *pools), c.launched);
        EXPECT_EQ(game->score, 100);
        // The shown score keeps its delay of a second even when no copy falls, so a busy pool does
        // not change when the player sees the points.
        Step(FramesFor(1.0) - 2);
        EXPECT_EQ(game->displayScore, 0);
        Step(3);
        EXPECT_NEAR(SettledBombGauge(), kBombGaugeStep, 0.011f);
        EXPECT_EQ(game->displayScore, 100);
        EXPECT_EQ(game->score, 100);
    }
}

TEST_F(FallingBubbleTest, ASwallowedShotShrinksIntoTheBlackHoleOverTwentyFrames) {
    BuildPools();
    engine::GameObject* holeObject = engine::GameObject::Create("BlackHoleCell");
    holeObject->transform()->localPosition = {4, 0, 0};
    cells->blackHoleTransform = holeObject->AddComponent<CellControl>();
    FallingBubble shot = Bubble(DropBubbleControl::Swallowed, 3);
    shot.position = {3, 0, 0};
    ASSERT_TRUE(DropBubbleControl::Launch(shot, *pools));
    DropBubbleControl* copy = ActiveDrops().at(0);
    EXPECT_EQ(game->score, 0);  // a swallowed shot scores nothing
    EXPECT_FLOAT_EQ(copy->_rigidbody2D->gravityScale, 0);
    EXPECT_TRUE(copy->circleCollider2D->isTrigger);

    // Frame nineteen is the last on which the copy is seen, at a scale of 0.05 and already on the
    // hole's centre; frame twenty gives it back to the pool.
    Step(19);
    ASSERT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_NEAR(copy->transform()->localScale.x, 0.05f, 1e-4f);
    // One cell's distance into the hole, in twenty steps of 0.05.
    EXPECT_NEAR(copy->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(copy->transform()->position().y, 0.0f, 1e-4f);
    Step(1);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(game->score, 0);

    // A swallowed booster shows the booster.
    shooter->specialBubbleNumber = static_cast<int>(ItemType::lightning);
    ASSERT_TRUE(DropBubbleControl::Launch(Bubble(DropBubbleControl::Swallowed, -1), *pools));
    const auto booster = resources->atlasBubble->GetSprite(GlobalDefine::atlasUI_Item[2]);
    // A null booster would match a hidden renderer, so the sprite has to exist before the
    // comparison means anything.
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(Shown(ActiveDrops().at(0)->SpecialCellSpriteRenderer_0), booster);
    EXPECT_EQ(Shown(ActiveDrops().at(0)->cellSpriteRenderer_0), nullptr);
}

TEST_F(FallingBubbleTest, AClearBonusScoresFiveHundredAtOnceAndBurstsAfterEightTenths) {
    BuildPools();
    ASSERT_TRUE(DropBubbleControl::Launch(Bubble(DropBubbleControl::ClearBonus, 4), *pools));
    DropBubbleControl* copy = ActiveDrops().at(0);
    EXPECT_EQ(game->score, 500);
    EXPECT_EQ(copy->transform()->localScale, ui->shotBubbleScale);
    EXPECT_GT(copy->_rigidbody2D->velocity.y, 0);
    EXPECT_TRUE(copy->circleCollider2D->isTrigger);

    Step(FramesFor(0.8) - 2);
    EXPECT_EQ(game->displayScore, 0);
    EXPECT_EQ(ActiveLabels(), 0);
    Step(3);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    ASSERT_EQ(ActiveLabels(), 1);
    EXPECT_EQ(pools->plusScoreTextPool[0]->text, "500");
    EXPECT_EQ(pools->plusScorePool[0]->transform()->localScale, ui->shotBubbleScale);
    ASSERT_TRUE(pools->bubblePopEffectPool[0]->activeSelf());
    EXPECT_EQ(cells->bubblePopEffectParticle_0[0]->startColor, resources->BubbleColorOf(4));
    EXPECT_EQ(cells->bubblePopEffectParticle_1[0]->startColor, resources->BubbleColorOf(4));
    // From 0 to 500 takes four hundreds, nine tens and ten ones, twenty-three steps, which fits in
    // thirty frames.
    Step(30);
    EXPECT_EQ(game->displayScore, 500);
    EXPECT_EQ(game->score, 500);
}

}  // namespace
