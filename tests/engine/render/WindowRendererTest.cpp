/*
 * Opens windows of a requested size and checks their fitted shape, drawing and the full-screen
 * switch.
 */
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestKit.h"

using namespace rendertest;

// The tests run on SDL's dummy video driver: a desktop of one small display and no real window.
TEST(WindowRendererTest, OpensInThePortraitShapeFittedToTheDesktopAndDraws) {
    engine::WindowRenderer window(720, 1280);
    ASSERT_TRUE(window.ok());
    EXPECT_GT(window.width(), 0);
    EXPECT_LE(window.width(), 720);
    // The window may be shrunk but must keep 720 / 1280 = 0.5625; the tolerance leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(static_cast<float>(window.width()) / window.height(), 720.f / 1280.f, 0.01f);

    window.Clear(engine::Color(0, 1, 0));
    // Read before Present, since SDL does not promise what the back buffer holds afterwards.
    EXPECT_TRUE(Near(window.ReadPixels().At(window.width() / 2, window.height() / 2), kGreen));
    window.Present();
}

TEST(WindowRendererTest, FullScreenTogglesOnAndOff) {
    engine::WindowRenderer window(360, 640);
    ASSERT_TRUE(window.ok());
    EXPECT_FALSE(window.isFullScreen());
    window.ToggleFullScreen();
    EXPECT_TRUE(window.isFullScreen());
    window.ToggleFullScreen();
    EXPECT_FALSE(window.isFullScreen());
}
