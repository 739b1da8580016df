// The screen keeps the last frame: a frame the same as the last is neither drawn nor shown, a changed one
// draws only the rectangles its changes covered, and what it then shows is, to the last bit, what drawing the
// whole frame gives. The frame here holds each kind of drawing the renderer does differently: fills, opaque and
// see-through pictures stretched smooth, a framed panel, a stretched pixel picture (whose pixels would change
// if it were cut), turned and mirrored pictures, pictures at their own size, a clip; a second frame has pictures
// under an opaque one. Besides the screen that draws every frame whole, each picture is checked against every
// call drawn one by one, none left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/OffscreenRenderer.h"
#include "tests/engine/render/RenderTestKit.h"
#include "tests/support/TwinScreens.h"

using engine::Color;
using engine::Color32;
using engine::FilterMode;
using engine::FrameReport;
using engine::PixelImage;
using engine::Rect;
using engine::SpriteDraw;

namespace {

constexpr int kWidth = 200, kHeight = 150;

std::shared_ptr<engine::Sprite> Picture(int w, int h, FilterMode filter, bool soft, engine::SpriteBorder border = {}) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<uint8_t>(x * 23), static_cast<uint8_t>(y * 41), static_cast<uint8_t>(255 - x * 9),
                             static_cast<uint8_t>(soft ? 60 + (x * 190) / std::max(1, w - 1) : 255)});
    return engine::Sprite::Create(engine::Texture::Create(std::move(image), filter), {}, {0.5f, 0.5f}, 100.f, border);
}

struct Item {
    std::shared_ptr<engine::Sprite> sprite;  // none: a fill
    SpriteDraw draw;
    Rect clip{};  // none when empty
};

struct Frame {
    Color clear{0.1f, 0.15f, 0.3f};
    std::vector<Item> items;
};

Frame BaseFrame() {
    Frame f;
    const auto fill = [](Rect r, Color c) {
        Item item;
        item.draw.dest = r;
        item.draw.tint = c;
        return item;
    };
    const auto picture = [](std::shared_ptr<engine::Sprite> s, Rect r, Color tint = Color::White(), Rect clip = {}) {
        Item item;
        item.sprite = std::move(s);
        item.draw.dest = r;
        item.draw.tint = tint;
        item.clip = clip;
        return item;
    };
    for (int i = 0; i < kWidth; i += 16) f.items.push_back(fill({static_cast<float>(i), 0, 7, kHeight}, Color(0.8f, 0.5f, 0.2f)));
    f.items.push_back(picture(Picture(30, 20, FilterMode::Bilinear, false), {10.5f, 8.2f, 120.3f, 70.6f}));
    f.items.push_back(picture(Picture(24, 24, FilterMode::Bilinear, true), {60.2f, 30.7f, 90.4f, 80.1f}, Color(1, 0.7f, 0.9f, 0.8f),
                              {50.5f, 20, 70, 90.5f}));
    f.items.push_back(picture(Picture(12, 12, FilterMode::Bilinear, true, {4, 4, 4, 4}), {100.4f, 70.3f, 80, 60.5f}));
    f.items.push_back(picture(Picture(6, 5, FilterMode::Point, false), {20, 80, 57, 41}));
    Item turned = picture(Picture(16, 10, FilterMode::Bilinear, true), {140, 20, 40, 25});
    turned.draw.rotationDegrees = 33;
    f.items.push_back(turned);
    Item mirrored = picture(Picture(16, 10, FilterMode::Bilinear, true), {150, 100, 30, 20});
    mirrored.draw.flipX = true;
    f.items.push_back(mirrored);
    f.items.push_back(picture(Picture(18, 9, FilterMode::Bilinear, true), {31, 121, 18, 9}));
    f.items.push_back(fill({0, 60, kWidth, 14}, Color(1, 1, 1, 0.3f)));
    // The interface's plain images: one white pixel stretched and tinted, here a see-through shade as a window
    // lays over what lies under it.
    PixelImage pixel(1, 1);
    pixel.Set(0, 0, {255, 255, 255, 255});
    auto white = engine::Sprite::Create(engine::Texture::Create(std::move(pixel), FilterMode::Point), {}, {0.5f, 0.5f}, 100.f);
    f.items.push_back(picture(white, {100, 96, 100, 40}, Color(0, 0, 0, 0.55f)));
    return f;
}

// The frame's clear and calls; `afterEach` runs after every call.
void TellCalls(engine::Renderer& screen, const Frame& f, const std::function<void()>& afterEach = {}) {
    screen.Clear(f.clear);
    for (const Item& item : f.items) {
        if (item.clip.width > 0) screen.PushClip(item.clip);
        if (item.sprite) screen.DrawSprite(*item.sprite, item.draw);
        else screen.FillRect(item.draw.dest, item.draw.tint);
        if (item.clip.width > 0) screen.PopClip();
        if (afterEach) afterEach();
    }
}

void Tell(engine::Renderer& screen, const Frame& f) {
    TellCalls(screen, f);
    screen.Present();
}

// Whether two pictures differ anywhere.
bool Differ(const PixelImage& a, const PixelImage& b) { return a.rgba != b.rgba; }

// A frame with pictures under an opaque picture drawn after them, which leave no pixel: changes down there cost
// nothing, and whatever lets them show again (the cover going, fading, moving, turning see-through, cut by a
// clip) draws them as they are.
enum : std::size_t { kUnder = 5, kUnderPixelArt, kUnderTurned, kAcross, kCover, kAbove };

Frame CoveredFrame() {
    Frame f;
    for (int i = 0; i < kWidth; i += 40) {
        Item stripe;
        stripe.draw.dest = {static_cast<float>(i), 0, 13, kHeight};
        stripe.draw.tint = Color(0.8f, 0.5f, 0.2f);
        f.items.push_back(stripe);
    }
    const auto picture = [](std::shared_ptr<engine::Sprite> s, Rect r, Color tint = Color::White()) {
        Item item;
        item.sprite = std::move(s);
        item.draw.dest = r;
        item.draw.tint = tint;
        return item;
    };
    f.items.push_back(picture(Picture(24, 24, FilterMode::Bilinear, true), {50.3f, 40.6f, 44.2f, 30.5f}, Color(1, 0.6f, 0.8f, 0.9f)));
    f.items.push_back(picture(Picture(6, 5, FilterMode::Point, false), {100, 60, 31, 27}));
    Item turned = picture(Picture(16, 10, FilterMode::Bilinear, true), {70, 65, 30, 18});
    turned.draw.rotationDegrees = 21;
    f.items.push_back(turned);
    f.items.push_back(picture(Picture(12, 12, FilterMode::Bilinear, true), {20.5f, 90.2f, 40, 30}));
    f.items.push_back(picture(Picture(30, 20, FilterMode::Bilinear, false), {35.4f, 25.7f, 120.6f, 85.2f}));
    f.items.push_back(picture(Picture(18, 9, FilterMode::Bilinear, true), {120, 30, 50, 25}));
    return f;
}

PixelImage DrawnOneByOne(const Frame& f) {
    engine::OffscreenRenderer screen(kWidth, kHeight);
    // Read after each call, the frame so far is drawn: every call after it is drawn over it as told.
    TellCalls(screen, f, [&screen] { (void)screen.ReadPixels(); });
    return screen.ReadPixels();
}


struct Change {
    std::string name;
    std::function<void(Frame&)> apply;
    FrameReport::Drawn drawn;  // Nothing: the screen stays as it is
    bool undone = true;        // telling the first frame again brings back the first picture
    Frame (*base)() = BaseFrame;
};

// The base frame's calls: 13 stripes, then these.
enum : std::size_t { kStretched = 13, kClipped, kFramed, kPixelArt, kTurned, kMirrored, kOwnSize, kVeil, kShade };

std::vector<Change> Changes() {
    using D = FrameReport::Drawn;
    return {
        {"a stretched picture moves by less than a pixel", [](Frame& f) { f.items[kStretched].draw.dest.x += 0.7f; }, D::Areas},
        {"a see-through picture moves across its clip's edge", [](Frame& f) { f.items[kClipped].draw.dest.x -= 17.3f; }, D::Areas},
        {"a framed panel is tinted", [](Frame& f) { f.items[kFramed].draw.tint = Color(0.3f, 1, 0.4f, 0.7f); }, D::Areas},
        {"a picture is swapped for another", [](Frame& f) {
             f.items[kOwnSize].sprite = Picture(18, 9, FilterMode::Bilinear, false);
         }, D::Areas},
        {"a picture's pixels change", [](Frame& f) {
             f.items[kOwnSize].sprite->texture()->SetPixels(PixelImage(18, 9));
         }, D::Areas, false},
        {"a picture beside the stretched pixel picture moves", [](Frame& f) { f.items[kOwnSize].draw.dest.x += 5; }, D::Areas},
        {"the stretched pixel picture is faded", [](Frame& f) { f.items[kPixelArt].draw.tint.a = 0.5f; }, D::Areas},
        {"the turned picture turns further", [](Frame& f) { f.items[kTurned].draw.rotationDegrees = 48; }, D::Areas},
        {"the mirrored picture is mirrored back", [](Frame& f) { f.items[kMirrored].draw.flipX = false; }, D::Areas},
        {"a picture under the shade moves", [](Frame& f) { f.items[kMirrored].draw.dest.x -= 6; }, D::Areas},
        {"a picture is hidden", [](Frame& f) { f.items.erase(f.items.begin() + kOwnSize); }, D::Areas},
        {"a picture is shown on top", [](Frame& f) {
             Item shown = f.items[kFramed];
             shown.draw.dest = {5, 5, 30, 30};
             f.items.push_back(shown);
         }, D::Areas},
        {"two overlapping pictures swap places in the order", [](Frame& f) { std::swap(f.items[kStretched], f.items[kClipped]); }, D::Areas},
        {"a clip grows", [](Frame& f) { f.items[kClipped].clip.width += 9; }, D::Areas},
        {"the clear colour changes", [](Frame& f) { f.clear = Color(0.2f, 0.1f, 0.1f); }, D::Whole},
        {"most of the screen changes", [](Frame& f) {
             Item veil = f.items[kVeil];
             veil.draw.dest = {0, 0, kWidth, kHeight};
             f.items.insert(f.items.begin() + kStretched, veil);
         }, D::Whole},
        {"a picture under the cover moves", [](Frame& f) { f.items[kUnder].draw.dest.x += 9.6f; }, D::Nothing, true, CoveredFrame},
        {"a picture under the cover is recoloured", [](Frame& f) { f.items[kUnder].draw.tint = Color(0.2f, 1, 0.3f); }, D::Nothing, true, CoveredFrame},
        {"a stretched pixel picture under the cover grows", [](Frame& f) { f.items[kUnderPixelArt].draw.dest.width += 3; }, D::Nothing, true, CoveredFrame},
        {"a turned picture under the cover turns", [](Frame& f) { f.items[kUnderTurned].draw.rotationDegrees = 40; }, D::Nothing, true, CoveredFrame},
        {"a picture under the cover is hidden", [](Frame& f) { f.items.erase(f.items.begin() + kUnder); }, D::Nothing, true, CoveredFrame},
        {"a picture across the cover's edge moves", [](Frame& f) { f.items[kAcross].draw.dest.x += 4.3f; }, D::Areas, true, CoveredFrame},
        {"a picture over the cover moves", [](Frame& f) { f.items[kAbove].draw.dest.y += 6; }, D::Areas, true, CoveredFrame},
        {"a picture under the cover moves out from under it", [](Frame& f) { f.items[kUnder].draw.dest.y += 60; }, D::Areas, true, CoveredFrame},
        {"the cover is taken away", [](Frame& f) { f.items.erase(f.items.begin() + kCover); }, D::Areas, true, CoveredFrame},
        {"the cover fades a little", [](Frame& f) { f.items[kCover].draw.tint.a = 0.9f; }, D::Areas, true, CoveredFrame},
        {"the cover moves aside", [](Frame& f) { f.items[kCover].draw.dest.x += 25; }, D::Areas, true, CoveredFrame},
        {"the cover's pixels turn see-through", [](Frame& f) {
             // The same picture, so the frame told again afterwards shows it see-through too.
             PixelImage veil(30, 20);
             for (int y = 0; y < 20; ++y)
                 for (int x = 0; x < 30; ++x) veil.Set(x, y, {200, 40, 90, 180});
             f.items[kCover].sprite->texture()->SetPixels(std::move(veil));
         }, D::Areas, false, CoveredFrame},
        {"the cover is clipped to its upper half", [](Frame& f) { f.items[kCover].clip = {0, 0, kWidth, 60}; }, D::Areas, true, CoveredFrame},
        {"the cover turns a little", [](Frame& f) { f.items[kCover].draw.rotationDegrees = 4; }, D::Areas, true, CoveredFrame},
    };
}

TEST(FrameChangesTest, AFrameTheSameAsTheLastIsNeitherDrawnNorShown) {
    TwinScreens screen(kWidth, kHeight);
    const Frame base = BaseFrame();
    Tell(screen, base);
    EXPECT_EQ(screen.lastFrame().drawn, FrameReport::Drawn::Whole);
    const int shown = screen.presentCount();
    const PixelImage before = screen.ReadPixels();
    for (int frame = 0; frame < 3; ++frame) {
        Tell(screen, base);
        EXPECT_EQ(screen.lastFrame().drawn, FrameReport::Drawn::Nothing);
        EXPECT_EQ(screen.lastFrame().pixels, 0);
    }
    EXPECT_EQ(screen.presentCount(), shown);
    // Read back after frames that showed nothing, the screen still has the whole picture.
    EXPECT_FALSE(Differ(screen.ReadPixels(), before));
    EXPECT_TRUE(screen.Agree());
}

TEST(FrameChangesTest, EachChangeShowsInTheNextFrameAsDrawingTheWholeFrameWouldShowIt) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        TwinScreens screen(kWidth, kHeight);
        const Frame base = change.base();
        Tell(screen, base);
        Tell(screen, base);
        const PixelImage before = screen.ReadPixels();
        EXPECT_EQ(before.rgba, DrawnOneByOne(base).rgba);
        const int shown = screen.presentCount();

        Frame changed = base;
        change.apply(changed);
        Tell(screen, changed);
        const bool shows = change.drawn != FrameReport::Drawn::Nothing;
        EXPECT_EQ(screen.lastFrame().drawn, change.drawn);
        EXPECT_EQ(screen.presentCount(), shown + (shows ? 1 : 0));
        EXPECT_EQ(Differ(screen.ReadPixels(), before), shows);
        EXPECT_EQ(screen.ReadPixels().rgba, DrawnOneByOne(changed).rgba);
        EXPECT_TRUE(screen.Agree());

        // The same changed frame again: nothing to draw.
        Tell(screen, changed);
        EXPECT_EQ(screen.lastFrame().drawn, FrameReport::Drawn::Nothing);

        // And back again.
        Tell(screen, base);
        if (change.undone) {
            EXPECT_FALSE(Differ(screen.ReadPixels(), before));
        }
        EXPECT_EQ(screen.ReadPixels().rgba, DrawnOneByOne(base).rgba);
        EXPECT_TRUE(screen.Agree());
    }
}

// A screen standing still lets the stretched copies of its pictures go; its next changes still show exactly.
TEST(FrameChangesTest, AScreenStandingStillLetsItsStretchesGoAndStillShowsEachChange) {
    engine::OffscreenRenderer screen(kWidth, kHeight);
    const Frame base = BaseFrame();
    Tell(screen, base);
    screen.RedrawWhole();
    Tell(screen, base);  // each size met a second time is kept stretched
    ASSERT_GT(screen.stretchCount(), 0);
    for (int frame = 0; frame < 120; ++frame) Tell(screen, base);
    EXPECT_EQ(screen.stretchCount(), 0);
    for (const Change& change : Changes()) {
        if (change.base != BaseFrame) continue;
        SCOPED_TRACE(change.name);
        Frame changed = base;
        change.apply(changed);
        Tell(screen, changed);
        EXPECT_EQ(screen.ReadPixels().rgba, DrawnOneByOne(changed).rgba);
        Tell(screen, base);
        EXPECT_EQ(screen.ReadPixels().rgba, DrawnOneByOne(base).rgba);
    }
}

// Too many changes to pair the calls up one by one: they are compared place by place, still exactly.
TEST(FrameChangesTest, HundredsOfChangedCallsStillShowAsTheWholeFrame) {
    TwinScreens screen(kWidth, kHeight);
    const Frame base = BaseFrame();
    Frame dotted = base;
    for (int i = 0; i < 400; ++i) {
        Item dot = base.items[kVeil];
        dot.draw.dest = {static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight), 3, 3};
        dot.draw.tint = Color(1, 0.2f, 0.1f, 0.6f);
        dotted.items.push_back(dot);
    }
    Tell(screen, dotted);
    Frame moved = dotted;
    for (std::size_t i = base.items.size(); i < moved.items.size(); i += 2) moved.items[i].draw.dest.x += 1.5f;
    moved.items.erase(moved.items.begin() + static_cast<std::ptrdiff_t>(base.items.size()) + 7);
    Tell(screen, moved);
    EXPECT_NE(screen.lastFrame().drawn, FrameReport::Drawn::Nothing);
    EXPECT_TRUE(screen.Agree());
}

TEST(FrameChangesTest, APictureDroppedAfterBeingToldIsStillDrawnInItsFrame) {
    engine::OffscreenRenderer screen(40, 40);
    screen.Clear(Color::Black());
    SpriteDraw draw;
    draw.dest = {10, 10, 20, 20};
    screen.DrawSprite(*rendertest::PaintedSprite(2, 2, [](int, int) { return rendertest::kRed; }), draw);
    EXPECT_TRUE(rendertest::Near(screen.ReadPixels().At(20, 20), rendertest::kRed));
}

TEST(FrameChangesTest, CallsAfterTheFrameWasReadAreDrawnOverIt) {
    TwinScreens screen(kWidth, kHeight);
    const Frame base = BaseFrame();
    Tell(screen, base);
    const PixelImage before = screen.ReadPixels();
    screen.FillRect({40, 40, 20, 20}, Color(1, 0, 0));
    const PixelImage after = screen.ReadPixels();
    EXPECT_TRUE(rendertest::Near(after.At(50, 50), rendertest::kRed));
    EXPECT_TRUE(Differ(after, before));
    // The next frame, the same as the first, takes the late fill away again.
    Tell(screen, base);
    EXPECT_FALSE(Differ(screen.ReadPixels(), before));
    EXPECT_TRUE(screen.Agree());
}

}  // namespace
