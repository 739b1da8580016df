// The stand-in ad mediation's rewarded video: a few seconds of countdown over the whole app on real time,
// then ended, rewarded and closed reported in the next frame, once; no second video while one shows; the app
// takes no taps and no key presses meanwhile; its close button ends it early without a reward; and a show
// before the service is initialised fails. Every call and callback is in the service journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/AdMediation.h"
#include "engine/services/ServiceJournal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PointerFixture.h"

namespace {

using engine::AdMediation;

// Turns each callback into a line in `seen`, so a test can compare what was reported, in order,
// with one list. A failure is noted by its code alone.
class AdMediationTest : public PointerTest {
protected:
    // Subscribes before any test body runs, which makes Subscribe the first journal entry, ahead
    // of Init. The callbacks hold `this`, so they may only be called while the fixture lives.
    AdMediationTest() {
        engine::AdMediationCallbacks callbacks;
        callbacks.opened = [this] { seen.push_back("opened"); };
        callbacks.started = [this] { seen.push_back("started"); };
        callbacks.ended = [this] { seen.push_back("ended"); };
        callbacks.rewarded = [this](const engine::AdPlacement& p) { seen.push_back("rewarded " + p.rewardName); };
        callbacks.closed = [this] { seen.push_back("closed"); };
        callbacks.showFailed = [this](int code, const std::string&) { seen.push_back("failed " + std::to_string(code)); };
        AdMediation::Subscribe(std::move(callbacks));
    }
    // Looked up afresh on each call, as the video's screen comes and goes. Null when no video is
    // on screen, so tests assert on it before reading the text.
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
    // Matches whole entries, so the reward's name or the failure's code must be part of `what`.
    int Count(const std::string& what) const { return static_cast<int>(std::count(seen.begin(), seen.end(), what)); }
    // A failed ASSERT here only returns from Ready, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Ready() {
        AdMediation::Init("abc123xyz");
        Step();
        ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
    }
    std::vector<std::string> seen;
};

TEST_F(AdMediationTest, AVideoCountsItsSecondsDownOnRealTimeAndIsRewardedOnce) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    engine::Time::SetTimeScale(0);  // a popup holds the game; the video goes on
    AdMediation::ShowRewardedVideo();
    // Showing counts from the call itself, before any frame has passed.
    EXPECT_TRUE(AdMediation::IsShowing());
    Step();
    ASSERT_NE(Countdown(), nullptr);
    EXPECT_EQ(Countdown()->text, "Video 3");
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "started"}));
    Step(FramesFor(1));
    EXPECT_EQ(Countdown()->text, "Video 2");
    // While it shows no other video is available, and asking anyway fails.
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    AdMediation::ShowRewardedVideo();
    // One second has been stepped already, so this stops just short of the end: no reward may have
    // come yet, and the three frames stepped next must bring it.
    Step(FramesFor(AdMediation::kVideoSeconds - 1) - 3);
    EXPECT_EQ(Count("rewarded Reward"), 0);
    // The second request is refused with its own code and leaves the running video alone, whose
    // reward still comes on time below.
    EXPECT_EQ(Count("failed " + std::to_string(AdMediation::kNoVideo)), 1);
    Step(3);
    EXPECT_EQ(Count("rewarded Reward"), 1);
    EXPECT_EQ(seen.back(), "closed");
    EXPECT_FALSE(AdMediation::IsShowing());
    EXPECT_EQ(Screen(), nullptr);
    // Another full video length, in which a repeated reward, or one from the refused request,
    // would show up.
    Step(FramesFor(AdMediation::kVideoSeconds) + 1);
    EXPECT_EQ(Count("rewarded Reward"), 1);

    // The next video is ready once this one has gone.
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    const auto journal = engine::ServiceJournal::Current().Entries("AdMediation");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().call, "Subscribe");
    const auto init = std::find_if(journal.begin(), journal.end(), [](const engine::JournalEntry& e) { return e.call == "Init"; });
    ASSERT_NE(init, journal.end());
    // The journal notes only the key's length, so this 9 must follow the key given in Ready.
    EXPECT_EQ(init->Arg("app_key")->text, "set (9 characters)");
}

// Leaves Ready out on purpose. Comparing the whole list also shows that nothing was opened or
// started.
TEST_F(AdMediationTest, AShowBeforeTheServiceIsInitialisedFailsAndShowsNothing) {
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    AdMediation::ShowRewardedVideo();
    Step();
    EXPECT_FALSE(AdMediation::IsShowing());
    EXPECT_EQ(seen, std::vector<std::string>{"failed " + std::to_string(AdMediation::kNotInitialised)});
}

TEST_F(AdMediationTest, ItsCloseButtonEndsTheVideoEarlyWithoutAReward) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    AdMediation::ShowRewardedVideo();
    Step();
    engine::GameObject* close = Screen()->Find("Cover/CloseButton");
    ASSERT_NE(close, nullptr);
    // Invoked directly rather than tapped, so the test does not hang on where the button lies.
    close->GetComponent<engine::Button>()->onClick.Invoke();
    // Runs past the full length, so a countdown that went on after closing would add "ended" or a
    // reward to the list.
    Step(FramesFor(AdMediation::kVideoSeconds) + 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "started", "closed"}));
    EXPECT_FALSE(AdMediation::IsShowing());
}

TEST_F(AdMediationTest, WhileAVideoShowsTheAppTakesNoTapsAndNoKeyPresses) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    engine::Canvas* game = MakeCanvas("Game");
    Record(MakeImage("Button", game->gameObject(), {0, 0}, {200, 200})->gameObject());
    bool backSeen = false;
    // Reads the key in Update, as a game's own component would. `seen` points at a local of this
    // test, so it is good only for frames stepped within it.
    struct BackKey final : engine::Component {
        bool* seen = nullptr;
        void Update() override {
            if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) *seen = true;
        }
    };
    engine::GameObject::Create("Reader")->AddComponent<BackKey>()->seen = &backSeen;

    AdMediation::ShowRewardedVideo();
    Step();
    Tap(At({0, 0}));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    // The tap lands where the recorded button lies, so an empty log means the video kept it from
    // the game.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(backSeen);
    EXPECT_TRUE(AdMediation::IsShowing()) << "the back key does not end a video";

    Step(FramesFor(AdMediation::kVideoSeconds));
    // Makes sure the video has run out before the second half begins.
    ASSERT_EQ(Count("rewarded Reward"), 1);
    // The same tap and key now get through, which proves that the silence above came from the
    // video and not from a button or reader that never answers.
    Tap(At({0, 0}));
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_NE(std::find(log.begin(), log.end(), "Button:click"), log.end());
    EXPECT_TRUE(backSeen);
}

}  // namespace
