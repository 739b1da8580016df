// The main screen of a returning player in a window (SDL's software renderer on the dummy display): a frame
// in which nothing changed is neither drawn nor shown, and every change, whatever made it, shows in the next
// frame exactly as drawing the whole frame shows it, drawn over its own rectangles only where it is a change
// of a part of the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "tests/support/TwinScreens.h"
#include "tests/support/WindowShows.h"
#include "ui/AnimTween.h"
#include "ui/LanguageManager.h"
#include "ui/UIManager.h"

namespace {

using engine::FrameReport;

class ScreenRedrawTest : public LaunchedGameTest {
protected:
    void SetUp() override {
        LaunchedGameTest::SetUp();
        window = std::make_unique<engine::WindowRenderer>(720, 1280);
        ASSERT_TRUE(window->ok());
        twin = std::make_unique<TwinScreens>(*window);
        engine::SetCurrentRenderer(twin.get());
        FollowWindowSize();
    }
    void TearDown() override {
        LaunchedGameTest::TearDown();
        twin.reset();
        window.reset();
    }

    // Taps land where the window's pixels are.
    void FollowWindowSize() {
        engine::ScriptedInput::SetScreenSize({static_cast<float>(window->width()), static_cast<float>(window->height())});
    }

    // One frame as the app runs it: the step, then the window shows it.
    void Frame() {
        Step();
        twin->Present();
    }

    ::testing::AssertionResult WindowShowsTheFrame() { return ::WindowShowsTheFrame(*window, twin->ReadPixels()); }

    // Steps until a frame draws nothing: everything that was moving has come to rest.
    bool Settle() {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            Frame();
            if (twin->lastFrame().drawn == FrameReport::Drawn::Nothing) return true;
        }
        return false;
    }

    std::unique_ptr<engine::WindowRenderer> window;
    std::unique_ptr<TwinScreens> twin;
};

TEST_F(ScreenRedrawTest, AStillScreenIsNeitherDrawnNorShownAgain) {
    Launch();
    ASSERT_TRUE(Settle()) << "the main screen never came to rest";
    const int shown = twin->presentCount();
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        EXPECT_EQ(twin->lastFrame().drawn, FrameReport::Drawn::Nothing) << "frame " << frame;
    }
    EXPECT_EQ(twin->presentCount(), shown);
    EXPECT_TRUE(twin->Agree());
    EXPECT_TRUE(WindowShowsTheFrame());
}

struct Change {
    std::string name;
    std::function<void()> make;
    int frames = 3;                   // frames the change takes to show in full
    bool local = true;                // only its own rectangles are drawn again
    bool shownWhole = false;          // the first frame after it is drawn and shown whole
};

TEST_F(ScreenRedrawTest, EveryChangeShowsInTheNextFrameAsTheWholeFrameWouldShowIt) {
    Launch();
    UIManager& ui = *Ui();
    engine::GameObject* play = ui.mainPlayButton.Get();
    ASSERT_NE(play, nullptr);
    auto* playImage = play->GetComponent<engine::Image>();
    ASSERT_NE(playImage, nullptr);
    const std::vector<Change> changes = {
        {"the play button moves", [&] { RectOf(play)->anchoredPosition += {13.3f, -7.6f}; }},
        {"the play button grows", [&] { RectOf(play)->sizeDelta += {40, 12}; }},
        {"the play button is tinted", [&] { playImage->color = engine::Color(0.6f, 0.9f, 1.f); }},
        {"the coin count changes", [&] { ui.myItemCoin->text = "98765"; }},
        {"the play button is hidden", [&] { play->SetActive(false); }},
        {"the play button is shown again", [&] { play->SetActive(true); }},
        {"a popup opens over the map", [&] { engine::ScriptedInput::KeyPress(engine::KeyCode::Escape); }, 90, false},
        {"the popup closes", [&] { engine::ScriptedInput::KeyPress(engine::KeyCode::Escape); }, 90, false},
        {"the language changes", [&] { LanguageManager::Instance()->LanguageSet(0); }, 5},
        {"a tween slides the play button away", [&] {
             auto* tween = play->AddComponent<AnimTween>();
             tween->moveOut.toPosition = RectOf(play)->anchoredPosition + engine::Vector2{0, -160};
             tween->MoveOut_NoDelay();
         }, 30},
        {"the window is resized", [&] {
             window->SetWindowSize(window->width() * 3 / 4, window->height() * 3 / 4);
             FollowWindowSize();
         }, 5, false, true},
        {"the window is hidden, then shown again", [&] {
             window->SetShown(false);
             const int shown = twin->presentCount();
             Frame();
             EXPECT_EQ(twin->presentCount(), shown) << "a hidden window showed a frame";
             window->SetShown(true);
         }, 3, false, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_TRUE(Settle()) << "the screen never came to rest";
        const engine::PixelImage before = twin->ReadPixels();
        const int shown = twin->presentCount();
        change.make();
        bool anyWhole = false;
        for (int frame = 0; frame < change.frames; ++frame) {
            Frame();
            const FrameReport::Drawn drawn = twin->lastFrame().drawn;
            if (frame == 0 && change.shownWhole) {
                EXPECT_EQ(drawn, FrameReport::Drawn::Whole);
                EXPECT_EQ(twin->presentCount(), shown + 1);
            }
            if (frame == 0 && !change.shownWhole) {
                EXPECT_NE(drawn, FrameReport::Drawn::Nothing) << "the change did not show";
            }
            anyWhole = anyWhole || drawn == FrameReport::Drawn::Whole;
            ASSERT_TRUE(twin->Agree()) << "frame " << frame;
            ASSERT_TRUE(WindowShowsTheFrame()) << "frame " << frame;
        }
        if (change.local) {
            EXPECT_FALSE(anyWhole) << "a change of a part of the screen drew it whole";
        }
        if (!change.shownWhole) {
            EXPECT_TRUE(twin->ReadPixels().rgba != before.rgba) << "nothing changed on the screen";
        }
    }
}

}  // namespace
