// The presses of a level besides the board, through the screen as a player makes them: a booster button
// takes its booster and the cancel button puts the shot back, a booster without stock offers more, a
// booster the level does not allow is locked, and a press on the next bubble swaps it with the current one
// without firing.
#include <gtest/gtest.h>

#include <string>


#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

class BoosterControlsTest : public LaunchedGameTest {
protected:
    void SetUp() override {
        for (const char* booster : {"BOMB", "RAINBOW", "LIGHTNING", "LASER"})
            UserData::SaveData(std::string("TUTORIAL_") + booster, true);
        for (int kind = 0; kind < 30; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), true);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), true);
        }
        UserData::SaveData("CLEAR_LEVEL", 48);
        Launch();
        Tap(Ui()->mainPlayButton.Get());
        // In play once the Start banner is gone: until then it holds the screen.
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Ui()->currentWindow == GlobalDefine::window_in_game; }))
            << "the level never came into play";
    }
    GameObject* Find(const std::string& path) const {
        for (GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (GameObject* found = root->Find(path)) return found;
        return nullptr;
    }
    int AllowedBooster() const {
        for (int i = 0; i < 4; ++i)
            if (Game()->itemUseAble[static_cast<std::size_t>(i)]) return i;
        return -1;
    }
    // Taps the screen where the world point `at` shows.
    void TapWorld(engine::Vector3 at) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::ScriptedInput::Click({screen.x, screen.y});
        Step(3);
    }
};

TEST_F(BoosterControlsTest, ABoosterButtonTakesItsBoosterAndTheCancelButtonPutsTheShotBack) {
    const int booster = AllowedBooster();
    ASSERT_GE(booster, 0) << "level 49 allows no booster";
    BubbleShooter& shooter = *Shooter();
    shooter.specialBubbleCount[static_cast<std::size_t>(booster)] = 2;
    const int shots = shooter.leftBubbleCount;
    GameObject* button = Game()->itemUseButton[static_cast<std::size_t>(booster)];
    ASSERT_NE(button, nullptr);
    GameObject* cancel = Find("CancelButton");
    ASSERT_NE(cancel, nullptr);
    const engine::Rect barBefore = ScreenRect(Find("BoosterBar"));
    // The boosters the level does not allow are locked, the others pressed.
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(Game()->itemLockImgs[i], nullptr);
        EXPECT_EQ(Game()->itemLockImgs[i]->activeSelf(), !Game()->itemUseAble[i]) << "booster " << i;
        EXPECT_EQ(Game()->itemUseButton[i]->activeSelf(), Game()->itemUseAble[i]) << "booster " << i;
    }

    Tap(button);
    EXPECT_EQ(shooter.specialBubbleNumber, booster);
    EXPECT_EQ(shooter.leftBubbleCount, shots) << "the tap fired a shot";
    EXPECT_LT(ScreenRect(Find("BoosterBar")).y, barBefore.y) << "the booster bar did not slide away";
    // Taken from its stock (not a full gauge), it can be put back.
    ASSERT_TRUE(cancel->activeInHierarchy());

    Tap(cancel);
    EXPECT_EQ(shooter.specialBubbleNumber, -1);
    EXPECT_FALSE(cancel->activeInHierarchy());
    EXPECT_EQ(ScreenRect(Find("BoosterBar")).y, barBefore.y);
    EXPECT_EQ(shooter.leftBubbleCount, shots);
}

TEST_F(BoosterControlsTest, ABoosterWithoutStockOffersMore) {
    BubbleShooter& shooter = *Shooter();
    GameManager& game = *Game();
    const int booster = AllowedBooster();
    ASSERT_GE(booster, 0);
    shooter.specialBubbleCount[static_cast<std::size_t>(booster)] = 0;
    game.itemGaugeValue[static_cast<std::size_t>(booster)] = 0;
    Tap(game.itemUseButton[static_cast<std::size_t>(booster)]);
    Step(FramesFor(1));
    EXPECT_EQ(shooter.specialBubbleNumber, -1);
    EXPECT_EQ(PopupList::Instance()->currentPopupType, PopupType::ITEM_PLUS);
}

TEST_F(BoosterControlsTest, APressOnTheNextBubbleSwapsItWithoutFiring) {
    BubbleShooter& shooter = *Shooter();
    const int current = shooter.bubbleColorNum[0];
    const int next = shooter.bubbleColorNum[1];
    const int shots = shooter.leftBubbleCount;
    TapWorld(shooter.bubbleSprite[1]->transform()->position());
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    EXPECT_EQ(shooter.bubbleColorNum[0], next);
    EXPECT_EQ(shooter.bubbleColorNum[1], current);
    EXPECT_EQ(shooter.leftBubbleCount, shots);
}

}  // namespace
