/*
 * Each test plays shots against PopTimeLog on a clock moved by hand, then checks the measured
 * time, the average per ring and the overlay text. GameManager supplies the switch for timing and
 * display and the total pop count in the text, while rings are counted whatever the switch says.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PopTimeLog.h"
#include "tests/support/TestEngine.h"

namespace {

class PopTimeLogTest : public EngineTest {
protected:
    PopTimeLogTest() {
        log = engine::GameObject::Create("PopTimeLog")->AddComponent<PopTimeLog>();
        log->popTimeUI = engine::GameObject::Create("PopTimeUI", nullptr, true);
        log->popTimeText = log->popTimeUI->AddComponent<engine::Text>();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->showPopTimeUI = true;
        game->popCount = 17;
    }

    // One shot: the landing, `rings` rings popped over `seconds` of real time, the end of the pop routine.
    void Shot(int rings, double seconds) {
        // The start time goes into slot 0 before the clock moves, and the ring count is reset
        // before the rings are added, so both belong to this shot alone.
        log->SetPopTime(log->popTime_Total[0]);
        log->OneTimePopCountReset();
        for (int i = 0; i < rings; ++i) log->OneTimePopCountAdd();
        clock().Advance(seconds);
        log->LogPopTime();
    }

    GameManager* game = nullptr;
    PopTimeLog* log = nullptr;
};

TEST_F(PopTimeLogTest, TimesAShotsPopsAndShowsThem) {
    log->Initialize();
    EXPECT_TRUE(log->popTimeUI->activeSelf());
    Shot(4, 0.05);
    // 0.05 s is 50 ms; over 4 rings that is 12.5 ms each, and the FPS shown is 1000 / 12.5 = 80.
    EXPECT_NEAR(log->popTime, 50.0, 1e-3);
    EXPECT_NEAR(log->popTime_Average, 12.5, 1e-3);
    EXPECT_EQ(log->oneTimePopCount, 4);
    EXPECT_EQ(log->popTimeText->text,
              "Total Pop Count : 17\nOne Time Pop Count : 4\nTotal Pop Time : 50.0000 ms\nAverage Pop Time : "
              "12.5000 ms\nFPS : 80.0");
}

TEST_F(PopTimeLogTest, AShotWithoutRingsShowsNoAverage) {
    Shot(0, 0.01);
    // With no ring to divide by, the average and the FPS are both given as 0.
    EXPECT_EQ(log->popTime_Average, 0.0);
    EXPECT_NE(log->popTimeText->text.find("Average Pop Time : 0.0000 ms\nFPS : 0.0"), std::string::npos)
        << log->popTimeText->text;
}

TEST_F(PopTimeLogTest, WithTheOverlayOffNothingIsTimedButRingsAreCounted) {
    game->showPopTimeUI = false;
    log->Initialize();
    EXPECT_FALSE(log->popTimeUI->activeSelf());
    log->popTimeText->text = "untouched";
    // Moves the clock off its start, so that a time stored by mistake would not pass for the 0
    // expected below.
    clock().Advance(3.0);
    Shot(3, 0.05);
    EXPECT_EQ(log->popTime_Total[0], 0);
    EXPECT_EQ(log->popTime_Total[1], 0);
    EXPECT_EQ(log->popTime, 0.0);
    EXPECT_EQ(log->oneTimePopCount, 3);
    EXPECT_EQ(log->popTimeText->text, "untouched");
}

}  // namespace
