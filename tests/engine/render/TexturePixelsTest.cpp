// A picture drawn by the software renderer is held once: the renderer's copy keeps its pixels, and the
// texture, which let go of its own, still answers with exactly them, whole or in part; they come back to it
// when the renderer goes, and a second screen drawing it, or new pixels, find them where they are. A picture
// made before its pixels has them made once, on the first ask, whoever asks.
#include <gtest/gtest.h>

#include <functional>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "tests/engine/render/RenderTestKit.h"

using engine::Color;
using engine::OffscreenRenderer;
using engine::PixelImage;
using engine::SpriteDraw;
using namespace rendertest;

namespace {

// For the 6 x 4 size used here no two pixels are alike, so a reading that is shifted or cut
// wrongly cannot pass for a right one: (2, 1) is {80, 30, 3, 255}. Wider pictures would wrap in
// red from column 7 on, as 7 * 40 = 280 becomes 24. Alpha is full, so drawing over black leaves
// the colours as they are.
PixelImage Pattern(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 30), static_cast<uint8_t>(x + y), 255});
    return image;
}

// Expects a 6 x 4 screen and picture: the destination then puts each picture pixel on one screen
// pixel, and ReadPixels can be compared with the picture byte for byte.
void DrawOnce(OffscreenRenderer& screen, const engine::Sprite& sprite) {
    screen.Clear(Color::Black());
    SpriteDraw draw;
    draw.dest = {0, 0, 6, 4};
    screen.DrawSprite(sprite, draw);
    screen.Present();
}

TEST(TexturePixelsTest, ADrawnPictureIsHeldByTheRendererAloneAndReadsTheSame) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(Pattern(6, 4), engine::FilterMode::Point));
    const auto& texture = sprite->texture();
    {
        // Scoped more tightly than the sprite, so that the renderer is destroyed while the texture
        // is still there to be given its pixels back.
        OffscreenRenderer screen(6, 4);
        DrawOnce(screen, *sprite);
        EXPECT_NE(texture->keeper(), nullptr) << "the texture kept a copy of its own";
        EXPECT_EQ(texture->width(), 6);
        // Covers columns 2 to 4 and rows 1 to 2, so (0, 0) of the part is (2, 1) of the picture
        // and (2, 1) of the part is (4, 2).
        const PixelImage part = texture->Area({2, 1, 3, 2});
        ASSERT_EQ(part.width, 3);
        ASSERT_EQ(part.height, 2);
        EXPECT_EQ(part.At(0, 0), Pattern(6, 4).At(2, 1));
        EXPECT_EQ(part.At(2, 1), Pattern(6, 4).At(4, 2));
        // Starts at column 4 of 6, so only columns 4 and 5 are left of the five asked for.
        EXPECT_EQ(texture->Area({4, 3, 5, 5}).width, 2) << "a part reaching past the picture is cut to it";
        EXPECT_NE(texture->keeper(), nullptr) << "reading a part took the pixels back";
        EXPECT_EQ(screen.ReadPixels().rgba, Pattern(6, 4).rgba);
    }
    // The renderer has gone: its copy came back to the texture.
    EXPECT_EQ(texture->keeper(), nullptr);
    // Asked only after the keeper check: pixels() takes the pixels back from a renderer itself and
    // would hide a copy that had not been returned.
    EXPECT_EQ(texture->pixels().rgba, Pattern(6, 4).rgba);
}

TEST(TexturePixelsTest, ReadingThePixelsWholeTakesThemBack) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(Pattern(6, 4), engine::FilterMode::Point));
    OffscreenRenderer screen(6, 4);
    DrawOnce(screen, *sprite);
    // Unlike Area, a whole read moves the pixels back to the texture, even with the renderer still
    // alive.
    EXPECT_EQ(sprite->texture()->pixels().rgba, Pattern(6, 4).rgba);
    EXPECT_EQ(sprite->texture()->keeper(), nullptr);
    // Drawn again, the renderer keeps them once more.
    screen.RedrawWhole();
    // Without RedrawWhole this frame would equal the last one and not be drawn again, so the
    // renderer would not take the pixels a second time.
    DrawOnce(screen, *sprite);
    EXPECT_NE(sprite->texture()->keeper(), nullptr);
    EXPECT_EQ(screen.ReadPixels().rgba, Pattern(6, 4).rgba);
}

TEST(TexturePixelsTest, ASecondScreenAndNewPixelsFindThePicture) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(Pattern(6, 4), engine::FilterMode::Point));
    OffscreenRenderer first(6, 4), second(6, 4);
    DrawOnce(first, *sprite);
    // The first screen already keeps the pixels at this point, so the second has to get them by
    // way of the texture.
    DrawOnce(second, *sprite);
    EXPECT_EQ(second.ReadPixels().rgba, Pattern(6, 4).rgba);

    PixelImage red(6, 4);
    // Walks the 24 pixels row by row: i = 13 is column 1, row 2.
    for (int i = 0; i < 24; ++i) red.Set(i % 6, i / 6, kRed);
    sprite->texture()->SetPixels(red);
    EXPECT_EQ(sprite->texture()->keeper(), nullptr) << "new pixels are the texture's own";
    // No RedrawWhole here: the draw calls are the same as before, so the new pixels alone must
    // make both screens draw again.
    DrawOnce(first, *sprite);
    DrawOnce(second, *sprite);
    EXPECT_EQ(first.ReadPixels().rgba, red.rgba);
    EXPECT_EQ(second.ReadPixels().rgba, red.rgba);
    EXPECT_EQ(sprite->texture()->pixels().rgba, red.rgba);
}

// How a deferred picture is first asked for its pixels.
struct FirstAsk {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(const std::shared_ptr<engine::Sprite>&)> ask;
};

class DeferredTextureTest : public ::testing::TestWithParam<FirstAsk> {};

// Runs once for each FirstAsk. After that first ask the picture is also drawn, read in part and
// read whole, and the count must still be 1, whichever way came first.
TEST_P(DeferredTextureTest, MakesItsPixelsOnceOnTheFirstAsk) {
    int made = 0;
    auto texture = engine::Texture::CreateDeferred(6, 4, [&made] { ++made; return Pattern(6, 4); }, engine::FilterMode::Point);
    auto sprite = engine::Sprite::Create(texture);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_FALSE(texture->pixelsMade());
    EXPECT_EQ(made, 0) << "the size is known without the pixels";

    OffscreenRenderer screen(6, 4);
    GetParam().ask(sprite);
    EXPECT_TRUE(texture->pixelsMade());
    DrawOnce(screen, *sprite);
    // The part starts at (1, 1), so its (1, 1) is (2, 2) of the picture.
    EXPECT_EQ(texture->Area({1, 1, 2, 2}).At(1, 1), Pattern(6, 4).At(2, 2));
    EXPECT_EQ(screen.ReadPixels().rgba, Pattern(6, 4).rgba);
    EXPECT_EQ(texture->pixels().rgba, Pattern(6, 4).rgba);
    EXPECT_EQ(made, 1);
}

INSTANTIATE_TEST_SUITE_P(Asks, DeferredTextureTest,
                         ::testing::Values(FirstAsk{"Drawn",
                                                    [](const auto& sprite) {
                                                        // This screen is gone when the lambda returns, so
                                                        // the test's own screen then draws a picture whose
                                                        // first renderer no longer exists.
                                                        OffscreenRenderer other(6, 4);
                                                        DrawOnce(other, *sprite);
                                                    }},
                                           FirstAsk{"ReadWhole", [](const auto& sprite) { (void)sprite->texture()->pixels(); }},
                                           FirstAsk{"ReadInPart", [](const auto& sprite) { (void)sprite->texture()->Area({0, 0, 1, 1}); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TexturePixelsTest, ADeferredPictureThatComesOutAtAnotherSizeIsTransparent) {
    // Emptied first, so that a warning left by an earlier test cannot satisfy the check below.
    engine::Log::ClearEntries();
    auto texture = engine::Texture::CreateDeferred(6, 4, [] { return PixelImage(); });
    // The maker runs inside this call, so the warning can only be looked for afterwards. The
    // texture keeps the 6 x 4 it was declared with, not the 0 x 0 it was handed.
    EXPECT_EQ(texture->pixels().rgba, PixelImage(6, 4).rgba);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "came out 0 x 0"));
}

// The new pixels replace the maker as well as the picture: even the whole read that follows must
// not run it, and their 2 x 2 size wins over the declared 6 x 4.
TEST(TexturePixelsTest, NewPixelsBeforeTheFirstAskAreKept) {
    bool made = false;
    auto texture = engine::Texture::CreateDeferred(6, 4, [&made] { made = true; return Pattern(6, 4); });
    texture->SetPixels(PixelImage(2, 2));
    EXPECT_EQ(texture->pixels().width, 2);
    EXPECT_FALSE(made);
}

}  // namespace
