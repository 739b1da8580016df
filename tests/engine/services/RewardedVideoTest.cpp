// The stand-in rewarded video: a few seconds of countdown over the whole app on real time, then the slot it
// was asked for reported watched, once; no second video while one plays; the app takes no taps and no key
// presses meanwhile, and every request is in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PointerFixture.h"

namespace {

using engine::RewardedVideo;

class RewardedVideoTest : public PointerTest {
protected:
    const engine::Text* Countdown() const {
        const engine::GameObject* screen = Screen();
        const engine::GameObject* label = screen ? screen->Find("Cover/Countdown") : nullptr;
        return label ? label->GetComponent<engine::Text>() : nullptr;
    }
    static engine::GameObject* Screen() {
        for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true))
            if (canvas->gameObject()->name == "RewardedVideo") return canvas->gameObject();
        return nullptr;
    }
    std::vector<int> watched;
};

TEST_F(RewardedVideoTest, AVideoCountsItsSecondsDownOnRealTimeAndReportsItsSlotOnce) {
    engine::Time::SetTimeScale(0);  // a popup holds the game; the video goes on
    ASSERT_TRUE(RewardedVideo::Show(4, [this](int slot) { watched.push_back(slot); }));
    EXPECT_TRUE(RewardedVideo::IsPlaying());
    Step();
    ASSERT_NE(Countdown(), nullptr);
    EXPECT_EQ(Countdown()->text, "Video 3");
    Step(FramesFor(1));
    EXPECT_EQ(Countdown()->text, "Video 2");
    // Asked again while it plays: refused, and the first one goes on.
    EXPECT_FALSE(RewardedVideo::Show(1, [this](int slot) { watched.push_back(slot); }));
    Step(FramesFor(RewardedVideo::kSeconds - 1) - 2);
    EXPECT_TRUE(watched.empty());
    Step(2);
    EXPECT_EQ(watched, std::vector<int>{4});
    EXPECT_FALSE(RewardedVideo::IsPlaying());
    Step(FramesFor(RewardedVideo::kSeconds) + 1);
    EXPECT_EQ(watched, std::vector<int>{4});
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "[RewardedVideo] slot 4: playing"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "[RewardedVideo] slot 4: watched to the end"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "[RewardedVideo] slot 1 refused: a video is playing"), 1);

    // The next request plays a video of its own.
    EXPECT_TRUE(RewardedVideo::Show(0, [this](int slot) { watched.push_back(slot); }));
    Step(FramesFor(RewardedVideo::kSeconds) + 1);
    EXPECT_EQ(watched, (std::vector<int>{4, 0}));
}

TEST_F(RewardedVideoTest, WhileAVideoPlaysTheAppTakesNoTapsAndNoKeyPresses) {
    engine::Canvas* game = MakeCanvas("Game");
    Record(MakeImage("Button", game->gameObject(), {0, 0}, {200, 200})->gameObject());
    bool backSeen = false;
    struct BackKey final : engine::Component {
        bool* seen = nullptr;
        void Update() override {
            if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) *seen = true;
        }
    };
    engine::GameObject::Create("Reader")->AddComponent<BackKey>()->seen = &backSeen;

    ASSERT_TRUE(RewardedVideo::Show(2, [this](int slot) { watched.push_back(slot); }));
    Step();
    Tap(At({0, 0}));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(backSeen);

    Step(FramesFor(RewardedVideo::kSeconds));
    ASSERT_EQ(watched, std::vector<int>{2});
    Tap(At({0, 0}));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_NE(std::find(log.begin(), log.end(), "Button:click"), log.end());
    EXPECT_TRUE(backSeen);
}

}  // namespace
