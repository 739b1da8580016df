// The score shown counting up, the stars it passes and their flight to the top bar, the combo chain and
// its achievements, the booster gauges' fills, the haptic switch and the score's thousands separators,
// driven on the game manager with the heads-up display built for it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/RecordingHapticsBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "scenes/GameHud.h"
#include "tests/support/TestEngine.h"
#include "ui/UIManager.h"

namespace {

// Slots in the manager's gauge arrays: the same index picks the value, the fill image, the button
// mask, the counter object, the running fills and the tutorial hand of one booster.
constexpr int kLaser = 3;
constexpr int kBomb = 0;

// The constructor installs the UI first, then links the managers, then builds the display for the
// game manager. The tests call the manager directly and read the result from the labels, images
// and objects it holds.
class ScoreTest : public EngineTest {
protected:
    ScoreTest() {
        // The score's separators follow the player's region; these tests read it the American way.
        engine::Device::SetLanguageOverride("en");
        engine::Device::SetRegionOverride("US");
        engine::Ui::Install();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        game->uiManager = ui;
        hud = scenes::BuildGameHud(*engine::SceneManager::GetActiveScene(), *game);
        // The hook writes into this fixture's list, so it may only be called while the fixture
        // lives.
        game->reportAchievement = [this](int achievement) { achievements.push_back(achievement); };
        for (std::size_t i = 0; i < hands.size(); ++i) {
            hands[i] = engine::GameObject::Create("Hand");
            hands[i]->SetActive(false);
            game->tutorialHand[i] = hands[i];
        }
    }

    // Language and region are set through static calls and would outlast the fixture, so both are
    // set again once the base class has finished.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Device::SetLanguageOverride("");
        engine::Device::SetRegionOverride("");
    }

    // The shown score after the call and after every frame until the count-up has ended.
    std::vector<int> CountUp(int num) {
        std::vector<int> shown;
        // The call itself makes the first step, so its result is recorded before a frame has run.
        game->DisplayScoreUp(num);
        shown.push_back(game->displayScore);
        // A frame that leaves the score unchanged marks the end; the limit of 200 keeps a count-up
        // that never settles from hanging the test.
        for (int frame = 0; frame < 200; ++frame) {
            Step();
            if (game->displayScore == shown.back()) break;
            shown.push_back(game->displayScore);
        }
        return shown;
    }

    // Runs one fill of gauge `num` and returns its value after the call and after every frame it rose.
    std::vector<float> Fill(int num, float value) {
        std::vector<float> values;
        game->ItemGaugeUp(num, value);
        values.push_back(game->itemGaugeValue[static_cast<std::size_t>(num)]);
        // The newest fill has the last handle, and the list is tested for being empty first
        // because back() needs an element. The frame that ends a fill is recorded too, so the last
        // value is where the gauge came to rest.
        while (!game->ieItemGaugeUp[static_cast<std::size_t>(num)].empty() &&
               game->ieItemGaugeUp[static_cast<std::size_t>(num)].back().IsRunning()) {
            Step();
            values.push_back(game->itemGaugeValue[static_cast<std::size_t>(num)]);
        }
        return values;
    }

    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
    // A new shot: its first pop counts the combo.
    void Shot() {
        // Clearing the flag is what makes this a new shot: the first call below counts, and the
        // second must change nothing.
        game->comboCountUp = false;
        game->ComboCountUp();
        game->ComboCountUp();  // a second pop of the same shot
    }
    // Runs the frames of every gauge fill.
    void Settle() { Step(120); }

    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    scenes::GameHudObjects hud;
    std::vector<int> achievements;
    std::array<engine::GameObject*, 4> hands{};
};

// ---- Count-up ----

struct CountUpCase {
    int num;
    std::vector<int> shown;  // empty: checked by size and end below
};

TEST_F(ScoreTest, TheShownScoreCountsUpInThousandsHundredsTensAndOnes) {
    // The step is the largest of 1000, 100 and 10 that is smaller than what is left, and ones
    // finish the count. For 1234 one thousand leaves 234, two hundreds leave 34, three tens leave
    // 4 and four ones end it; for 2001 the 1001 left after the first step still allows a second
    // thousand.
    const std::vector<CountUpCase> cases = {
        {1234, {1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233, 1234}},
        {5, {1, 2, 3, 4, 5}},
        {11, {10, 11}},
        {101, {100, 101}},
        {2001, {1000, 2000, 2001}},
        // Exactly ten left is not more than ten: they go by ones.
        {110, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
    };
    for (const CountUpCase& c : cases) {
        game->displayScore = 0;
        EXPECT_EQ(CountUp(c.num), c.shown) << c.num;
    }
}

TEST_F(ScoreTest, AThousandIsNineHundredsNineTensAndTenOnes) {
    // 1000 left is not more than 1000, so the count begins with hundreds. Nine of them leave 100,
    // nine tens leave 10 and ten ones end it: 9 + 9 + 10 = 28 values, with the ninth at 900 and
    // the eighteenth at 990.
    const std::vector<int> shown = CountUp(1000);
    ASSERT_EQ(shown.size(), 28u);
    EXPECT_EQ(shown[8], 900);
    EXPECT_EQ(shown[17], 990);
    EXPECT_EQ(shown.back(), 1000);
}

TEST_F(ScoreTest, CountUpsSideBySideEachAddTheirOwnAndTheLabelAndGaugeFollow) {
    game->maxScore = 4000;
    game->DisplayScoreUp(1234);
    // The second call does not replace the first: 1234 + 766 = 2000, half of the full score. The
    // longer count needs nineteen steps, so sixty frames end both.
    game->DisplayScoreUp(766);
    Step(60);
    EXPECT_EQ(game->displayScore, 2000);
    EXPECT_EQ(game->scoreLabel->text, "2,000");
    EXPECT_FLOAT_EQ(game->scoreGauge->fillAmount, 0.5f);
}

TEST_F(ScoreTest, ALevelWithoutAFullScoreKeepsItsGaugeEmpty) {
    // A full score of 0 gives no share to work with, so the bar stays at 0 and the star marks all
    // land on the upper limit of 0.9.
    game->maxScore = 0;
    CountUp(500);
    EXPECT_EQ(game->displayScore, 500);
    EXPECT_EQ(game->scoreGauge->fillAmount, 0.0f);
    game->PlaceStarMarks();
    for (const auto& mark : game->starSlider) EXPECT_FLOAT_EQ(mark->anchorMin.x, 0.9f);
}

TEST_F(ScoreTest, StarMarksSitAtTheirShareOfTheFullScoreClearOfTheEnds) {
    game->maxScore = 1000;
    // The shares are 0.05, 0.5 and 2. The marks are held between 0.1 and 0.9, so the first moves
    // up, the second stays and the third moves down.
    game->starScore = {50, 500, 2000};
    game->PlaceStarMarks();
    EXPECT_FLOAT_EQ(game->starSlider[0]->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(game->starSlider[1]->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(game->starSlider[2]->anchorMax.x, 0.9f);
}

// ---- Stars ----

struct StarCase {
    const char* name;
    int displayScore;
    std::vector<int> starsInOrder;  // the star each further call starts, until none
};

TEST_F(ScoreTest, TheHighestStarNewlyPassedFliesInOnePerCall) {
    // A star needs more than its score, so 100 earns nothing and 101 earns star 0. With 250 the
    // first call takes star 1 and the next one star 0, because a call starts at most one flight
    // and picks the highest star still missing.
    const std::vector<StarCase> cases = {
        {"equal to the first star score", 100, {}},
        {"one point more", 101, {0}},
        {"past the second", 250, {1, 0}},
        {"past all three", 301, {2, 1, 0}},
        {"below all", 0, {}},
    };
    for (const StarCase& c : cases) {
        game->starScore = {100, 200, 300};
        game->starGet = {};
        game->displayScore = c.displayScore;
        std::vector<int> started;
        for (int call = 0; call < 4; ++call) {
            const auto before = game->starGet;
            game->CheckStarIntro();
            for (int star = 0; star < 3; ++star)
                if (!before[static_cast<std::size_t>(star)] && game->starGet[static_cast<std::size_t>(star)]) started.push_back(star);
        }
        EXPECT_EQ(started, c.starsInOrder) << c.name;
        game->StopStarIntro();
    }
}

TEST_F(ScoreTest, ACountUpPastEveryStarScoreStartsTheStarsHighestFirstOneAStep) {
    game->starScore = {100, 200, 300};
    std::vector<std::array<bool, 3>> afterEachStep;
    // The count goes 1000, 1100, 1200, and each of these steps looks for a star. All three scores
    // are passed at once, yet the stars start on three separate steps: the call itself and the two
    // frames after it.
    game->DisplayScoreUp(1500);  // the first step of 1000 passes all three
    afterEachStep.push_back(game->starGet);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        afterEachStep.push_back(game->starGet);
    }
    const std::vector<std::array<bool, 3>> expected = {{false, false, true}, {false, true, true}, {true, true, true}};
    EXPECT_EQ(afterEachStep, expected);
}

TEST_F(ScoreTest, AStarFliesFromTheBoardAndLightsItsTopBarStar) {
    game->starScore = {10, 2000, 3000};
    game->displayScore = 11;
    game->CheckStarIntro();
    engine::GameObject* effect = game->starIntroEffect[0].Get();
    ASSERT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->localScale.x, game->starScale.x);
    EXPECT_EQ(effect->transform()->localPosition.x, game->starPosition.x);
    EXPECT_EQ(effect->transform()->localPosition.y, game->starPosition.y);
    // It waits 0.8 s where it appeared.
    Step(FramesFor(0.8) - 1);
    EXPECT_EQ(effect->transform()->localPosition.y, game->starPosition.y);
    // Goes from one frame before the end of the wait to one after it, so the flight has only just
    // begun when its size and place are read.
    Step(2);
    // Then it shrinks with the distance still to fly.
    const float scale = effect->transform()->localScale.x;
    EXPECT_GT(scale, 0.0f);
    EXPECT_LT(scale, game->starScale.x * 1.5f);
    EXPECT_EQ(effect->transform()->localScale.z, 0.0f);
    EXPECT_GT(effect->transform()->localPosition.y, game->starPosition.y);
    Step(FramesFor(2.0));
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(game->ieStarIntro[0].IsRunning());
    ASSERT_NE(game->topStarImage[0]->sprite, nullptr);
    // Star 0 has landed and is lit, while star 1, whose score of 2000 is far off, keeps the unlit
    // sprite.
    EXPECT_EQ(game->topStarImage[0]->sprite->name, GlobalDefine::atlasUI_StarSmall);
    EXPECT_EQ(game->topStarImage[1]->sprite->name, GlobalDefine::atlasUI_StarSmallOff);
}

TEST_F(ScoreTest, StoppingTheStarsStopsEveryFlightInTheAir) {
    game->starScore = {100, 200, 300};
    game->displayScore = 1000;
    for (int call = 0; call < 3; ++call) game->CheckStarIntro();
    for (const auto& handle : game->ieStarIntro) ASSERT_TRUE(handle.IsRunning());
    Step(FramesFor(1.0));  // all three in the air
    game->StopStarIntro();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(game->ieStarIntro[i].IsRunning()) << i;
        EXPECT_FALSE(Shown(game->starIntroEffect[i])) << i;
    }
    // Waits longer than a flight needs, so a stopped star that still landed would show. Stopping
    // must also cancel the lighting in the top bar.
    Step(FramesFor(3.0));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(game->topStarImage[i]->sprite->name, GlobalDefine::atlasUI_StarSmallOff) << i;
}

// ---- Combo ----

TEST_F(ScoreTest, OnlyAShotsFirstPopCountsAndTheBannerPlaysFromTheSecondCombo) {
    Shot();
    EXPECT_EQ(game->comboCount, 1);
    EXPECT_EQ(game->comboCountLabel->text, "1COMBO!");
    EXPECT_FALSE(Shown(game->comboCountObject));
    Shot();
    EXPECT_EQ(game->comboCount, 2);
    EXPECT_EQ(game->comboCountLabel->text, "2COMBO!");
    EXPECT_TRUE(Shown(game->comboCountObject));
    Settle();
    // Two combos fill the laser gauge by 0.15 each.
    EXPECT_NEAR(game->itemGaugeValue[kLaser], 0.30f, 1e-5f);
    // The banner plays once and goes.
    EXPECT_FALSE(Shown(game->comboCountObject));
}

TEST_F(ScoreTest, AFullLaserGaugeKeepsCountingButShowsAndFillsNothing) {
    game->itemGaugeValue[kLaser] = 1;
    // Emptied by hand, so that text written in spite of the full gauge would be noticed.
    game->comboCountLabel->text = "";
    Shot();
    Shot();
    EXPECT_EQ(game->comboCount, 2);
    EXPECT_EQ(game->comboCountLabel->text, "");
    EXPECT_FALSE(Shown(game->comboCountObject));
    Settle();
    EXPECT_EQ(game->itemGaugeValue[kLaser], 1.0f);
}

struct ComboTierCase {
    int combos;
    int lastAchievement;  // -1: none reported
};

TEST_F(ScoreTest, ComboTiersReportTheHighestReached) {
    // The tiers begin at 5, 10, 20 and 30 and report 58 to 61. A combo inside a tier reports it
    // again, as 9 does with 58, and 30 reports 61 alone without the tiers below.
    const std::vector<ComboTierCase> cases = {{4, -1}, {5, 58}, {9, 58}, {10, 59}, {19, 59}, {20, 60}, {29, 60}, {30, 61}, {45, 61}};
    game->useAchievement = true;
    for (const ComboTierCase& c : cases) {
        achievements.clear();
        game->comboCount = c.combos - 1;
        Shot();
        if (c.lastAchievement < 0) {
            EXPECT_TRUE(achievements.empty()) << c.combos;
        } else {
            // The whole list is compared, so the second pop and the lower tiers must add no report
            // of their own.
            EXPECT_EQ(achievements, std::vector<int>{c.lastAchievement}) << c.combos;
        }
    }
    game->useAchievement = false;
    achievements.clear();
    game->comboCount = 29;
    Shot();
    EXPECT_TRUE(achievements.empty());
}

// ---- Item gauges ----

struct GaugeCase {
    const char* name;
    float start;
    float value;
    int steps;   // frames the gauge rises
    float end;
};

TEST_F(ScoreTest, AGaugeRisesAHundredthAFrameAndSnapsFullAbove97) {
    // A fill of 0.15 makes fifteen rises, while 0.1 makes nine and 1 makes ninety-nine, one short
    // of the nominal number. The snap then decides the end: 0.9 with nine rises reaches 0.99,
    // which is above 0.97 and becomes 1, and 0.95 climbs as far as 1.10 before it is set back to
    // 1.
    const std::vector<GaugeCase> cases = {
        {"a combo's 0.15 is fifteen steps", 0, 0.15f, 15, 0.15f},
        {"a bubble's 0.1 is nine steps", 0, 0.1f, 9, 0.09f},
        {"0.9 plus 0.1 reaches 0.99 and snaps", 0.9f, 0.1f, 9, 1},
        {"0.95 plus 0.15 rises past 1 and snaps", 0.95f, 0.15f, 15, 1},
        {"0 only redraws", 0.42f, 0, 0, 0.42f},
        {"a tutorial's fill to full", 0, 1, 99, 1},
    };
    for (const GaugeCase& c : cases) {
        game->itemGaugeValue[kLaser] = c.start;
        const std::vector<float> values = Fill(kLaser, c.value);
        // One value for each rise plus one for the frame that ends the fill, where a snap to 1
        // appears: fifteen rises give sixteen values. With no rise there is only the value after
        // the call.
        ASSERT_EQ(static_cast<int>(values.size()), c.steps + 1) << c.name;
        // The first rise comes with the call, then one a frame.
        for (int k = 1; k <= c.steps; ++k)
            EXPECT_NEAR(values[static_cast<std::size_t>(k - 1)], c.start + 0.01f * static_cast<float>(k), 1e-5f) << c.name << " step " << k;
        if (c.end == 1) {
            EXPECT_EQ(values.back(), 1.0f) << c.name;
        } else {
            EXPECT_NEAR(values.back(), c.end, 1e-5f) << c.name;
        }
        EXPECT_FLOAT_EQ(game->itemGaugeImage[kLaser]->fillAmount, std::min(values.back(), 1.0f)) << c.name;
        EXPECT_EQ(Shown(game->itemButtonMask[kLaser]), c.end == 1) << c.name;
        EXPECT_EQ(Shown(game->itemCounterObject[kLaser]), c.end < 1) << c.name;
    }
}

TEST_F(ScoreTest, TenCollectedBubblesLeaveTheBombGaugeAtNinetyAndTheEleventhFillsIt) {
    game->level = 30;  // past the levels that show the hand
    // Each bubble adds 0.09, so ten leave 0.90. The eleventh brings the gauge to 0.99, above the
    // limit of 0.97, and it becomes exactly 1.
    for (int bubble = 1; bubble <= 10; ++bubble) Fill(kBomb, 0.1f);
    EXPECT_NEAR(game->itemGaugeValue[kBomb], 0.90f, 1e-5f);
    EXPECT_FALSE(Shown(game->itemButtonMask[kBomb]));
    EXPECT_TRUE(Shown(game->itemCounterObject[kBomb]));
    EXPECT_FALSE(Shown(game->boomPopUp));
    Fill(kBomb, 0.1f);
    EXPECT_EQ(game->itemGaugeValue[kBomb], 1.0f);
    EXPECT_TRUE(Shown(game->itemButtonMask[kBomb]));
    EXPECT_FALSE(Shown(game->itemCounterObject[kBomb]));
    // Empty at the last shot: the pop-up tells of the free bomb.
    EXPECT_TRUE(Shown(game->boomPopUp));
    EXPECT_FALSE(hands[kBomb]->activeSelf());
}

TEST_F(ScoreTest, TheBombPopUpWaitsForAGaugeThatWasEmptyAtTheLastShot) {
    game->itemGaugeValue[kBomb] = 0.9f;
    // The gauge as it stood at the last shot. The fill still ends full, so it is this value that
    // keeps the pop-up away.
    game->previousBoomGauge = 0.9f;
    Fill(kBomb, 0.1f);
    EXPECT_EQ(game->itemGaugeValue[kBomb], 1.0f);
    EXPECT_FALSE(Shown(game->boomPopUp));
}

struct HandCase {
    const char* name;
    int gauge;
    int level;
    int itemTutorialNum;
    bool handShown;
};

TEST_F(ScoreTest, AFullGaugePointsTheHandAtItsBoosterInTheFirstLevels) {
    // The laser's hand shows at level 5 and no longer at 20, the bomb's still at 19. A running
    // tutorial for the same booster, given by its slot in itemTutorialNum, keeps the hand away,
    // and slot 1 shows none.
    const std::vector<HandCase> cases = {
        {"laser, early level", kLaser, 5, -1, true},
        {"laser, its tutorial runs", kLaser, 5, kLaser, false},
        {"laser, later level", kLaser, 20, -1, false},
        {"bomb, early level", kBomb, 19, -1, true},
        {"bomb, its tutorial runs", kBomb, 3, kBomb, false},
        {"rainbow has no hand", 1, 3, -1, false},
    };
    for (const HandCase& c : cases) {
        for (auto* hand : hands) hand->SetActive(false);
        game->level = c.level;
        game->itemTutorialNum = c.itemTutorialNum;
        game->itemGaugeValue[static_cast<std::size_t>(c.gauge)] = 1;  // already full: the hint only
        Fill(c.gauge, 0);
        EXPECT_EQ(hands[static_cast<std::size_t>(c.gauge)]->activeSelf(), c.handShown) << c.name;
        EXPECT_TRUE(Shown(game->itemButtonMask[static_cast<std::size_t>(c.gauge)])) << c.name;
        EXPECT_FALSE(Shown(game->boomPopUp)) << c.name;  // only a fill that ends full shows it
    }
}

TEST_F(ScoreTest, StoppingTheFillsLeavesTheGaugeWhereItIs) {
    game->ItemGaugeUp(kLaser, 0.15f);
    game->ItemGaugeUp(kBomb, 0.1f);
    // Both fills are still under way after three frames, as the laser's needs fifteen rises and
    // the bomb's nine. The thirty frames after the stop would have finished both.
    Step(3);
    game->StopItemGaugeUp();
    const float laser = game->itemGaugeValue[kLaser], bomb = game->itemGaugeValue[kBomb];
    Step(30);
    EXPECT_EQ(game->itemGaugeValue[kLaser], laser);
    EXPECT_EQ(game->itemGaugeValue[kBomb], bomb);
    EXPECT_TRUE(game->ieItemGaugeUp[kLaser].empty());
}

// ---- Haptics ----

TEST_F(ScoreTest, HapticsPlayOnlyWhenVibrationIsSwitchedOn) {
    engine::RecordingHapticsBackend& haptics = engine::RecordingHapticsBackend::Install();
    using engine::HapticPattern;
    struct Call {
        std::function<void(GameManager&)> operation;
        HapticPattern pattern;
    };
    const std::vector<Call> calls = {{[](GameManager& g) { g.VibrationLight(); }, HapticPattern::LightImpact},
                                     {[](GameManager& g) { g.VibrationMedium(); }, HapticPattern::MediumImpact},
                                     {[](GameManager& g) { g.VibrationSuccess(); }, HapticPattern::Success}};
    for (bool on : {true, false}) {
        ui->vibrationOn = on;
        for (const Call& call : calls) {
            // Cleared for each call, so the single play counted below comes from this operation.
            haptics.Clear();
            call.operation(*game);
            if (on) {
                ASSERT_EQ(haptics.plays().size(), 1u);
                EXPECT_EQ(haptics.plays().front().pattern, call.pattern);
            } else {
                EXPECT_TRUE(haptics.plays().empty());
            }
        }
    }
}

// ---- Score text ----

struct ScoreTextCase {
    const char* language;
    const char* region;
    int value;
    std::string text;
};

// ScoreString is static, so this fixture needs no scene or manager, only the region settings to be
// set again after each test.
class ScoreStringTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Device::SetLanguageOverride("");
        engine::Device::SetRegionOverride("");
    }
};

TEST_F(ScoreStringTest, TheScoreTakesTheSeparatorsOfThePlayersRegion) {
    // Language alone does not decide: Spanish takes a point in Spain and a comma in Mexico. The
    // Indian form groups the last three digits and then pairs, so 1234567 reads 12,34,567. The
    // French separator is a no-break space, and the minus of -1234 does not count as a digit when
    // grouping.
    const std::vector<ScoreTextCase> cases = {
        {"en", "US", 1234567, "1,234,567"},
        {"ko", "KR", 1000, "1,000"},
        {"en", "US", 999, "999"},
        {"en", "US", 0, "0"},
        {"en", "US", -1234, "-1,234"},
        {"de", "DE", 1234567, "1.234.567"},
        {"fr", "FR", 1234567, "1\u00A0234\u00A0567"},
        {"es", "ES", 12345, "12.345"},
        {"es", "MX", 12345, "12,345"},
        {"pt", "BR", 12345, "12.345"},
        {"hi", "IN", 1234567, "12,34,567"},
        {"hi", "IN", 123, "123"},
    };
    for (const ScoreTextCase& c : cases) {
        // A refused override stops the test, because the text would otherwise be checked under the
        // previous case's settings.
        ASSERT_TRUE(engine::Device::SetLanguageOverride(c.language));
        ASSERT_TRUE(engine::Device::SetRegionOverride(c.region));
        EXPECT_EQ(GameManager::ScoreString(c.value), c.text) << c.language << "-" << c.region << " " << c.value;
    }
}

}  // namespace
