/*
 * Draws sprites and filled rectangles into an off-screen picture of 100 by 100 pixels and checks
 * single pixels read back from it. The fixture gives each test a fresh renderer cleared to black,
 * so a black pixel means nothing was drawn there. A test fills in a SpriteDraw, draws, and
 * compares pixels through At and Near, with y counted downwards from the top. The renderer keeps
 * state between draws: the stack of clips, which must be popped as often as pushed, and a cache of
 * textures, whose count is checked after Present.
 */
#include "engine/render/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestKit.h"

using engine::Color;
using engine::OffscreenRenderer;
using engine::SpriteDraw;
using namespace rendertest;

namespace {

// Left half red, right half blue.
std::shared_ptr<engine::Sprite> HalvesSprite() {
    // Twice as wide as high, like the 40 by 20 targets it is drawn to, so each half fills 20
    // pixels there.
    return PaintedSprite(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
}

class OffscreenRendererTest : public ::testing::Test {
protected:
    OffscreenRendererTest() : screen(100, 100) { screen.Clear(Color::Black()); }
    // Reads back the whole picture for one pixel. Loops over many pixels should call ReadPixels
    // once and keep the result.
    engine::Color32 At(int x, int y) { return screen.ReadPixels().At(x, y); }

    OffscreenRenderer screen;
};

TEST_F(OffscreenRendererTest, ReportsItsSizeAndReadsBackTheClearColour) {
    ASSERT_TRUE(screen.ok());
    EXPECT_EQ(screen.width(), 100);
    EXPECT_EQ(screen.height(), 100);
    screen.Clear(Color(0, 1, 0));
    const engine::PixelImage shown = screen.ReadPixels();
    EXPECT_EQ(shown.width, 100);
    EXPECT_TRUE(Near(shown.At(0, 0), kGreen));
    EXPECT_TRUE(Near(shown.At(99, 99), kGreen));
}

TEST_F(OffscreenRendererTest, TintMultipliesTheSpriteAndItsAlphaBlendsOverTheScreen) {
    // White times the tint is the tint itself, so the expected colours can be read straight from
    // the draw.
    auto white = PaintedSprite(4, 4, [](int, int) { return kWhite; });
    SpriteDraw draw;
    draw.dest = {10, 10, 20, 20};
    draw.tint = Color(1, 0, 0);
    screen.DrawSprite(*white, draw);
    draw.dest = {50, 10, 20, 20};
    draw.tint = Color(0, 0, 1, 0.5f);
    screen.DrawSprite(*white, draw);

    EXPECT_TRUE(Near(At(20, 20), kRed));
    EXPECT_TRUE(Near(At(5, 5), kBlack));
    // The first square covers x from 10 to 29, so this pixel lies just past its right edge.
    EXPECT_TRUE(Near(At(31, 20), kBlack));
    // Half of blue over black is 255 * 0.5, about 128. The screen itself stays opaque, so alpha is
    // still 255.
    EXPECT_TRUE(Near(At(60, 20), {0, 0, 128, 255}));
}

TEST_F(OffscreenRendererTest, RotationTurnsClockwiseAboutThePivot) {
    SpriteDraw draw;
    // Turned by 90 degrees about its centre, the 40 by 20 area covers x 40 to 60 and y 30 to 70.
    // So y 38 falls in the upper half and y 62 in the lower, while x 33 and 67 lie outside.
    draw.dest = {30, 40, 40, 20};  // centre (50, 50)
    draw.rotationDegrees = 90;     // the red left half turns to the top
    screen.DrawSprite(*HalvesSprite(), draw);

    EXPECT_TRUE(Near(At(50, 38), kRed));
    EXPECT_TRUE(Near(At(50, 62), kBlue));
    EXPECT_TRUE(Near(At(33, 50), kBlack));  // where the unturned picture's left end would be
    EXPECT_TRUE(Near(At(67, 50), kBlack));
}

TEST_F(OffscreenRendererTest, FlipsMirrorThePicture) {
    SpriteDraw draw;
    draw.dest = {0, 0, 40, 20};
    draw.flipX = true;
    screen.DrawSprite(*HalvesSprite(), draw);
    EXPECT_TRUE(Near(At(5, 10), kBlue));
    EXPECT_TRUE(Near(At(35, 10), kRed));
}

TEST_F(OffscreenRendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    screen.PushClip({0, 0, 50, 100});
    // Together the clips leave x 25 to 50 and y 10 to 100. The three black pixels below each miss
    // that area on a different side: left, top and right.
    screen.PushClip({25, 10, 50, 100});
    screen.FillRect({0, 0, 100, 100}, Color(1, 0, 0));
    EXPECT_TRUE(Near(At(10, 50), kBlack));
    EXPECT_TRUE(Near(At(30, 50), kRed));
    EXPECT_TRUE(Near(At(30, 5), kBlack));
    EXPECT_TRUE(Near(At(60, 50), kBlack));

    screen.PopClip();
    screen.FillRect({0, 0, 100, 100}, Color(0, 1, 0));
    // Black under both clips, this pixel turns green now that only the outer one, x 0 to 50, is in
    // force.
    EXPECT_TRUE(Near(At(10, 50), kGreen));
    EXPECT_TRUE(Near(At(60, 50), kBlack));

    screen.PopClip();
    // Drawn after the last pop and outside both former clips, so it shows that drawing is
    // unlimited again, for sprites as well as rectangles.
    auto white = PaintedSprite(2, 2, [](int, int) { return kWhite; });
    SpriteDraw draw;
    draw.dest = {80, 80, 10, 10};
    screen.DrawSprite(*white, draw);
    EXPECT_TRUE(Near(At(85, 85), kWhite));
}

// An empty intersection must block everything. Were it taken for "no clip", the red would cover
// the screen.
TEST_F(OffscreenRendererTest, ClipsThatDoNotOverlapDrawNothing) {
    screen.PushClip({0, 0, 20, 20});
    screen.PushClip({50, 50, 20, 20});
    screen.FillRect({0, 0, 100, 100}, Color(1, 0, 0));
    screen.PopClip();
    screen.PopClip();
    const engine::PixelImage shown = screen.ReadPixels();
    // Steps of 5 still land inside both 20-pixel clip areas, so red let through by either one
    // would be found.
    for (int y = 0; y < 100; y += 5)
        for (int x = 0; x < 100; x += 5) ASSERT_TRUE(Near(shown.At(x, y), kBlack)) << x << "," << y;
}

// A 12 x 12 frame: 4-pixel red corners, green edges, blue middle.
std::shared_ptr<engine::Sprite> FrameSprite() {
    return PaintedSprite(
        12, 12,
        [](int x, int y) {
            // A pixel in both an outer column and an outer row is a corner; in just one of them it
            // is an edge. The width of 4 has to match the border given below.
            const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
            return edgeX && edgeY ? kRed : (edgeX || edgeY) ? kGreen : kBlue;
        },
        {4, 4, 4, 4});
}

TEST_F(OffscreenRendererTest, NineSliceKeepsTheCornersAndStretchesTheRest) {
    SpriteDraw draw;
    draw.dest = {0, 0, 100, 60};
    // The corners stay 4 pixels, so the middle takes the other 92 across and 52 down. That makes
    // (6, 6) blue already.
    screen.DrawSprite(*FrameSprite(), draw);
    for (auto [x, y] : {std::pair{1, 1}, {98, 1}, {1, 58}, {98, 58}}) EXPECT_TRUE(Near(At(x, y), kRed)) << x << "," << y;
    EXPECT_TRUE(Near(At(6, 1), kGreen));   // just past the corner: the top edge
    EXPECT_TRUE(Near(At(50, 58), kGreen));
    EXPECT_TRUE(Near(At(1, 30), kGreen));
    EXPECT_TRUE(Near(At(50, 30), kBlue));
    EXPECT_TRUE(Near(At(6, 6), kBlue));

    // Drawn plainly, the corner would stretch with the picture.
    screen.Clear(Color::Black());
    // The 12 pixels now stretch evenly to 100 by 60, which makes a corner about 33 by 20, so (6,
    // 1) is red instead of green.
    draw.nineSlice = false;
    screen.DrawSprite(*FrameSprite(), draw);
    EXPECT_TRUE(Near(At(6, 1), kRed));
}

TEST_F(OffscreenRendererTest, NineSliceBordersScaleWithTheInterface) {
    SpriteDraw draw;
    draw.dest = {0, 0, 100, 60};
    draw.borderScale = 2;  // a screen twice the reference size: 8-pixel corners
    screen.DrawSprite(*FrameSprite(), draw);
    // With corners of 4 * 2 = 8 pixels this point is still inside one. At scale 1 it was blue.
    EXPECT_TRUE(Near(At(6, 6), kRed));
    EXPECT_TRUE(Near(At(10, 2), kGreen));
}

TEST_F(OffscreenRendererTest, ChangedPixelsAreUploadedAgainAndDroppedTexturesFreed) {
    auto sprite = PaintedSprite(2, 2, [](int, int) { return kRed; });
    SpriteDraw draw;
    draw.dest = {0, 0, 10, 10};
    screen.DrawSprite(*sprite, draw);
    EXPECT_TRUE(Near(At(5, 5), kRed));

    engine::PixelImage blue(2, 2);
    for (int i = 0; i < 4; ++i) blue.Set(i % 2, i / 2, kBlue);
    // The texture object stays the same and only its pixels change, so a cache that went by the
    // object alone would go on showing red.
    sprite->texture()->SetPixels(std::move(blue));
    screen.DrawSprite(*sprite, draw);
    EXPECT_TRUE(Near(At(5, 5), kBlue));

    screen.Present();
    EXPECT_EQ(screen.cachedTextureCount(), 1);
    // This was the only owner of the sprite, so the texture goes with it. The cache has to let go
    // of its copy by the next Present.
    sprite.reset();
    screen.Present();
    EXPECT_EQ(screen.cachedTextureCount(), 0);
}

TEST_F(OffscreenRendererTest, ASubRectangleOfTheTextureDrawsOnlyThatPart) {
    auto halves = HalvesSprite();
    // Shares the texture of the whole picture and takes columns 10 to 19. Red near the left edge
    // would mean that the full texture was drawn.
    auto right = engine::Sprite::Create(halves->texture(), {10, 0, 10, 10});
    SpriteDraw draw;
    draw.dest = {0, 0, 40, 40};
    screen.DrawSprite(*right, draw);
    EXPECT_TRUE(Near(At(2, 2), kBlue));
    EXPECT_TRUE(Near(At(37, 37), kBlue));
}

}  // namespace
