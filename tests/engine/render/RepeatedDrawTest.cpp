// A picture drawn frame after frame must show, in every frame, exactly the pixels that SDL's own blending
// of it gives: the off-screen renderer keeps stretched copies of pictures drawn again at one size, copies
// opaque ones without blending and fills plain ones, and each of those must come to the same to the last
// bit. Pictures wholly off the screen are not drawn at all, which must never lose a pixel that would show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/OffscreenRenderer.h"
#include "tests/engine/render/RenderTestKit.h"

using engine::Color;
using engine::Color32;
using engine::FilterMode;
using engine::OffscreenRenderer;
using engine::PixelImage;
using engine::SpriteDraw;
using namespace rendertest;

namespace {

constexpr int kSize = 96;

using Paint = std::function<Color32(int, int)>;

// A picture of w x h pixels cut from a texture one column wider. The spare column is opaque, or, for
// `reference`, see-through: then the texture is never taken for an opaque one, and the picture is drawn
// the plain blending way, which the other drawings must match.
std::shared_ptr<engine::Sprite> Picture(int w, int h, FilterMode filter, const Paint& paint, bool reference,
                                        engine::SpriteBorder border = {}) {
    PixelImage image(w + 1, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.Set(x, y, paint(x, y));
        image.Set(w, y, reference ? Color32{0, 0, 0, 0} : Color32{0, 0, 0, 255});
    }
    return engine::Sprite::Create(engine::Texture::Create(std::move(image), filter),
                                  {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100.f, border);
}

Color32 Gradient(int x, int y, bool soft, int w) {
    const auto alpha = static_cast<uint8_t>(soft ? 40 + (x * 215) / std::max(1, w - 1) : 255);
    return {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53), static_cast<uint8_t>(200 - x * 7), alpha};
}

// Stripes under everything, so that blending shows in every pixel.
void Background(OffscreenRenderer& screen) {
    screen.Clear(Color(0.1f, 0.2f, 0.3f));
    for (int i = 0; i < kSize; i += 8) screen.FillRect({static_cast<float>(i), 0, 4, kSize}, Color(0.9f, 0.6f, 0.1f));
}

struct Case {
    std::string name;
    std::function<std::shared_ptr<engine::Sprite>(bool reference)> picture;
    engine::Rect dest;
    Color tint = Color::White();
    engine::Rect clip{};  // none when empty
};

std::vector<Case> Cases() {
    const auto soft = [](bool reference) {
        return Picture(20, 14, FilterMode::Bilinear, [](int x, int y) { return Gradient(x, y, true, 20); }, reference);
    };
    const auto opaque = [](bool reference) {
        return Picture(20, 14, FilterMode::Bilinear, [](int x, int y) { return Gradient(x, y, false, 20); }, reference);
    };
    const auto white = [](bool reference) { return Picture(1, 1, FilterMode::Point, [](int, int) { return kWhite; }, reference); };
    const auto cyan = [](bool reference) {
        return Picture(1, 1, FilterMode::Point, [](int, int) { return Color32{0, 255, 255, 255}; }, reference);
    };
    const auto mixed = [](bool reference) {
        return Picture(1, 1, FilterMode::Point, [](int, int) { return Color32{90, 255, 0, 255}; }, reference);
    };
    const auto smoothYellow = [](bool reference) {
        return Picture(3, 3, FilterMode::Bilinear, [](int, int) { return Color32{255, 255, 0, 255}; }, reference);
    };
    const auto framed = [](bool reference) {
        return Picture(12, 12, FilterMode::Bilinear, [](int x, int y) { return Gradient(x, y, x > 5, 12); }, reference,
                       {4, 4, 4, 4});
    };
    return {
        {"soft enlarged", soft, {10.3f, 12.7f, 61.5f, 33.2f}},
        {"soft shrunk and tinted", soft, {5, 5, 13.6f, 9.1f}, Color(0.8f, 0.3f, 1, 0.6f)},
        {"soft across the left and top edges", soft, {-20.5f, -9.2f, 61.5f, 43}},
        {"soft across the right and bottom edges", soft, {70.2f, 80.6f, 50, 30}, Color(1, 1, 1, 0.5f)},
        {"opaque enlarged", opaque, {3.5f, 40.1f, 70.9f, 41.4f}},
        {"opaque tinted", opaque, {3.5f, 40.1f, 70.9f, 41.4f}, Color(0.2f, 0.9f, 0.5f)},
        {"opaque half faded", opaque, {3.5f, 40.1f, 70.9f, 41.4f}, Color(1, 1, 1, 0.5f)},
        {"opaque across the edges", opaque, {-10.5f, 60.5f, 130, 50}, Color(0.9f, 0.9f, 0.2f)},
        {"opaque inside a clip", opaque, {20, 20, 40, 30}, Color::White(), {10, 10, 70, 60}},
        {"opaque cut by a clip", opaque, {20, 20, 40, 30}, Color::White(), {30.5f, 25, 20, 60}},
        {"soft cut by a clip", soft, {20, 20, 40, 30}, Color(1, 0.5f, 0.5f, 0.8f), {30.5f, 25, 20, 60}},
        {"opaque at its own size", opaque, {30.6f, 30.2f, 20, 14}},
        {"one white pixel over the screen", white, {0, 0, kSize, kSize}},
        {"white pixel tinted", white, {-3, 8, 120, 60.5f}, Color(0.4f, 0.1f, 0.9f)},
        {"white pixel tinted and faded", white, {-3, 8, 120, 60.5f}, Color(0.4f, 0.1f, 0.9f, 0.3f)},
        {"white pixel thinner than a pixel", white, {10, 10, 0.6f, 40}, Color(1, 0, 0)},
        {"white pixel in a clip", white, {0, 0, kSize, kSize}, Color(0, 0, 0), {12.5f, 7, 30, 41.5f}},
        {"cyan pixel tinted", cyan, {5, 5, 70, 70}, Color(0.7f, 0.5f, 0.3f)},
        {"mixed pixel tinted", mixed, {5, 5, 70, 70}, Color(0.7f, 0.5f, 0.3f)},
        {"smooth yellow stretched", smoothYellow, {12.2f, 9.9f, 57, 33}, Color(0, 1, 1)},
        {"nine-slice", framed, {8.4f, 6.2f, 70, 50}, Color(1, 1, 1, 0.9f)},
    };
}

::testing::AssertionResult SamePixels(const PixelImage& a, const PixelImage& b) {
    if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (const Color32 p = a.At(x, y), q = b.At(x, y); p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
                return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

// Each frame is drawn whole, as a frame the same as the last would not be drawn again at all.
PixelImage DrawFrame(OffscreenRenderer& screen, const engine::Sprite& sprite, const Case& c) {
    screen.RedrawWhole();
    Background(screen);
    if (c.clip.width > 0) screen.PushClip(c.clip);
    SpriteDraw draw;
    draw.dest = c.dest;
    draw.tint = c.tint;
    screen.DrawSprite(sprite, draw);
    if (c.clip.width > 0) screen.PopClip();
    return screen.ReadPixels();
}

// The reference is drawn once on a fresh screen, the blending way: what SDL itself makes of it.
TEST(RepeatedDrawTest, EveryFrameShowsExactlyWhatBlendingThePictureGives) {
    for (const Case& c : Cases()) {
        OffscreenRenderer referenceScreen(kSize, kSize);
        const PixelImage reference = DrawFrame(referenceScreen, *c.picture(true), c);
        OffscreenRenderer screen(kSize, kSize);
        const auto sprite = c.picture(false);
        for (int frame = 1; frame <= 4; ++frame)
            EXPECT_TRUE(SamePixels(DrawFrame(screen, *sprite, c), reference)) << c.name << ", frame " << frame;
    }
}

TEST(RepeatedDrawTest, NewPixelsOfAPictureShowInTheNextFrame) {
    OffscreenRenderer screen(kSize, kSize);
    const Case c = Cases().front();
    const auto sprite = c.picture(false);
    for (int frame = 0; frame < 3; ++frame) DrawFrame(screen, *sprite, c);
    PixelImage red(21, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 21; ++x) red.Set(x, y, kRed);
    sprite->texture()->SetPixels(std::move(red));
    const PixelImage shown = DrawFrame(screen, *sprite, c);
    EXPECT_TRUE(Near(shown.At(40, 30), kRed));
    EXPECT_TRUE(SamePixels(DrawFrame(screen, *sprite, c), shown));
}

TEST(RepeatedDrawTest, OnlyPicturesWhollyOffTheScreenAreLeftOut) {
    OffscreenRenderer screen(kSize, kSize);
    auto white = PaintedSprite(4, 4, [](int, int) { return kWhite; });
    screen.Clear(Color::Black());
    SpriteDraw draw;
    // Ending a hair short of the first column: nothing of it is on the screen.
    draw.dest = {-40, 10, 39.5f, 20};
    screen.DrawSprite(*white, draw);
    // Reaching the screen by its last column only.
    draw.dest = {-39, 40, 40, 10};
    screen.DrawSprite(*white, draw);
    // Its box lies above the screen, but turned about a pivot below its foot it swings down into view.
    draw.dest = {40, -60, 8, 50};
    draw.pivot = {0.5f, 1.4f};
    draw.rotationDegrees = 180;
    screen.DrawSprite(*white, draw);

    const PixelImage shown = screen.ReadPixels();
    EXPECT_TRUE(Near(shown.At(0, 20), kBlack));
    EXPECT_TRUE(Near(shown.At(0, 45), kWhite));
    EXPECT_TRUE(Near(shown.At(44, 50), kWhite));
}

}  // namespace
