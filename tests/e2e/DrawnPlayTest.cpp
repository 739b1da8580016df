// The first launch played as the player sees it: the title, level 1 coming into play, shots fired, the level
// won and its clear popup, the way on to level 2, every frame drawn as the game's screen draws it (only what
// changed since the frame before) and, to the last bit, the same as drawing each frame whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "tests/e2e/GameFlowFixture.h"
#include "tests/support/TwinScreens.h"
#include "ui/ClearPopupSetter.h"

namespace {

using G = GlobalDefine;

class DrawnPlay : public GameFlowTest {
protected:
    void TearDown() override {
        GameFlowTest::TearDown();
        engine::SetCurrentRenderer(nullptr);
    }

    // From the next frame on, each frame is shown, then compared with the whole drawing of it.
    void WatchEveryFrame() {
        engine::Engine::Current().AddHook(engine::FrameStage::Draw, [this] {
            screen.Present();
            ++frames;
            if (screen.lastFrame().drawn == engine::FrameReport::Drawn::Areas) ++partial;
            if (mismatches > 0) return;
            if (::testing::AssertionResult same = screen.Agree(); !same) {
                ++mismatches;
                ADD_FAILURE() << "frame " << frames << " in the window \"" << Window() << "\": " << same.message();
            }
        });
    }

    TwinScreens screen{720, 1280};
    int frames = 0;
    int partial = 0;
    int mismatches = 0;
};

TEST_F(DrawnPlay, EveryFrameOfAPlayedLevelShowsWhatDrawingItWholeShows) {
    engine::SetCurrentRenderer(&screen);
    Launch();
    Step();  // the interface's drawing has joined the frame: the check comes after it
    WatchEveryFrame();
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    for (float degrees : {80.f, 100.f, 60.f, 120.f}) ASSERT_TRUE(FireAt(degrees));
    ClearPopupSetter* clearPopup = ClearLevel();
    ASSERT_NE(clearPopup, nullptr);
    Step(FramesFor(2));
    Tap(Below(clearPopup->gameObject(), "NextButton"));
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    ASSERT_TRUE(FireAt(90));
    EXPECT_EQ(Game()->level, 2);
    EXPECT_EQ(mismatches, 0);
    // Most frames of play change a part of the screen only.
    EXPECT_GT(partial, frames / 4) << partial << " of " << frames << " frames drew only what changed";
}

}  // namespace
