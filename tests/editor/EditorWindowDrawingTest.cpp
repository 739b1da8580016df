// The level editor in a window (SDL's software renderer on the dummy display), as the author sees it: the
// windows that open over the dimmed editor, the tooltips that come and go and the controls that light up
// under the pointer show exactly what drawing the whole frame shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/render/WindowRenderer.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/support/TwinScreens.h"
#include "tests/support/WindowShows.h"

namespace {

class EditorWindowDrawingTest : public EditorSceneTest {
protected:
    void SetUp() override {
        window = std::make_unique<engine::WindowRenderer>(kWidth, kHeight);
        ASSERT_TRUE(window->ok());
        // The window fits the desktop in the editor's shape; taps land where its pixels are.
        engine::ScriptedInput::SetScreenSize({static_cast<float>(window->width()), static_cast<float>(window->height())});
        twin = std::make_unique<TwinScreens>(*window);
        engine::SetCurrentRenderer(twin.get());
    }
    void TearDown() override {
        EditorSceneTest::TearDown();
        twin.reset();
        window.reset();
    }

    // Frames as the app runs them: the step, then the window shows it; each must agree with the whole frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            twin->Present();
            ASSERT_TRUE(twin->Agree()) << "frame " << i;
            ASSERT_TRUE(WindowShowsTheFrame(*window, twin->ReadPixels())) << "frame " << i;
        }
    }
    void PointTo(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        engine::ScriptedInput::PointerMove(CentreOf(control));
        Frames(3);
    }
    void Press(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        engine::ScriptedInput::Click(CentreOf(control));
        Frames(4);
    }

    std::unique_ptr<engine::WindowRenderer> window;
    std::unique_ptr<TwinScreens> twin;
};

TEST_F(EditorWindowDrawingTest, WindowsOpenAndCloseOverTheEditorAsTheWholeFrameShowsThem) {
    Open();
    Frames(2);
    struct Window {
        const char *opener, *window, *closer;
    };
    for (const Window& w : {Window{"Help", "HelpWindow", "Close"}, Window{"Blocks", "PrefabMakerWindow", "CloseBlocks"}}) {
        SCOPED_TRACE(w.window);
        // The tooltip shows, then the window opens over the dimmed editor and the pointer leaves the button.
        PointTo(Control(w.opener));
        Press(Control(w.opener));
        ASSERT_TRUE(Control(w.window)->activeSelf());
        engine::ScriptedInput::PointerMove({window->width() / 2.f, window->height() - 20.f});
        Frames(3);
        Press(Control(w.closer));
        EXPECT_FALSE(Control(w.window)->activeSelf());
    }
}

}  // namespace
