/*
 * Checks partly filled, aspect-fitted and sliced images. The ImageFill tests call the fill
 * functions directly, with tables of rectangles and points; the FilledImageTest ones draw a real
 * Image through a canvas and inspect the recorded sprite and destination. A straight fill cuts the
 * sprite and the rectangle by the same share, while a radial one masks pixels by their coverage.
 * Texture rows count from the top but local rectangles have y pointing up, so vertical cases have
 * different offsets on the two sides.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct StraightCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect spriteRect, localRect;  // for a 100 x 40 sprite at (10, 20) of its texture over (-50, -20, 100, 40)
};

TEST(ImageFill, StraightFillsCutTheSpriteAndTheRectangleAlike) {
    const Rect sprite{10, 20, 100, 40}, local{-50, -20, 100, 40};
    // The right quarter keeps 25 of 100 columns and starts 75 in: 10 + 75 = 85 in the texture, -50
    // + 75 = 25 locally. The bottom half begins at texture row 20 + 20 = 40 but stays at local y
    // -20, the rectangle's lower edge.
    const StraightCase cases[] = {
        {"left, a quarter", FillMethod::Horizontal, FillOriginLeft, 0.25f, {10, 20, 25, 40}, {-50, -20, 25, 40}},
        {"right, a quarter", FillMethod::Horizontal, FillOriginRight, 0.25f, {85, 20, 25, 40}, {25, -20, 25, 40}},
        {"bottom, half: the texture's lower rows", FillMethod::Vertical, FillOriginBottom, 0.5f, {10, 40, 100, 20}, {-50, -20, 100, 20}},
        {"top, half: the texture's upper rows", FillMethod::Vertical, FillOriginTop, 0.5f, {10, 20, 100, 20}, {-50, 0, 100, 20}},
        {"above one is full", FillMethod::Horizontal, FillOriginLeft, 1.5f, sprite, local},
        {"below zero is empty", FillMethod::Vertical, FillOriginBottom, -1.f, {10, 60, 100, 0}, {-50, -20, 100, 0}},
    };
    for (const auto& c : cases) {
        // Amounts are held to 0 to 1: 1.5 returns both rectangles whole, and -1 leaves zero height
        // at the bottom edge, texture row 20 + 40 = 60.
        const FillPiece piece = StraightFill(sprite, local, c.method, c.origin, c.amount);
        EXPECT_EQ(piece.spriteRect, c.spriteRect) << c.name;
        EXPECT_EQ(piece.localRect, c.localRect) << c.name;
    }
}

struct RadialCase {
    const char* name;
    int origin;
    bool clockwise;
    float amount;
    Vector2 point;  // from the centre, y up
    // The share of the point that shows: 1 is filled, 0 is hidden, and values between occur along
    // the sweep's edge.
    float coverage;
};

TEST(ImageFill, RadialFillSweepsFromItsOriginInItsDirection) {
    // A quarter covers one quadrant from the origin. From the top clockwise that is the upper
    // right; three quarters add the lower right and lower left, so only the upper left stays
    // hidden. The centre has no angle of its own, which is why a full fill is checked there
    // separately.
    const RadialCase cases[] = {
        // From the bottom clockwise (as the screen shows it) the sweep passes the left side first.
        {"bottom cw, quarter: lower left shown", Origin360Bottom, true, 0.25f, {-20, -20}, 1},
        {"bottom cw, quarter: lower right hidden", Origin360Bottom, true, 0.25f, {20, -20}, 0},
        {"bottom cw, quarter: upper left hidden", Origin360Bottom, true, 0.25f, {-20, 20}, 0},
        {"bottom ccw, quarter: lower right shown", Origin360Bottom, false, 0.25f, {20, -20}, 1},
        {"top cw, quarter: upper right shown", Origin360Top, true, 0.25f, {20, 20}, 1},
        {"top cw, three quarters: upper left hidden", Origin360Top, true, 0.75f, {-20, 20}, 0},
        {"top cw, three quarters: lower left shown", Origin360Top, true, 0.75f, {-20, -20}, 1},
        {"right ccw, quarter: upper right shown", Origin360Right, false, 0.25f, {20, 20}, 1},
        {"left cw, half: the upper half shown", Origin360Left, true, 0.5f, {0, 20}, 1},
        {"left cw, half: the lower half hidden", Origin360Left, true, 0.5f, {0, -20}, 0},
        {"full shows the centre", Origin360Bottom, true, 1.f, {0, 0}, 1},
        {"empty hides everything", Origin360Bottom, true, 0.f, {-20, -20}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RadialFillCoverage(c.point, c.origin, c.clockwise, c.amount), c.coverage, 1e-4f) << c.name;
}

TEST(ImageFill, RadialEdgeIsSoftForAboutOnePixel) {
    // Half a pixel either side of the sweep's end line, at 20 pixels out.
    const float inside = RadialFillCoverage({-20, -0.5f}, Origin360Bottom, true, 0.25f);
    // A quarter clockwise from the bottom ends on the line pointing left, y = 0. Below it is
    // filled and above it is not, so coverage falls from 1 to 0 between y = -0.5 and 0.5 and is
    // one half on the line itself.
    const float outside = RadialFillCoverage({-20, 0.5f}, Origin360Bottom, true, 0.25f);
    EXPECT_NEAR(inside, 1.f, 0.05f);
    EXPECT_NEAR(outside, 0.f, 0.05f);
    EXPECT_NEAR(RadialFillCoverage({-20, 0}, Origin360Bottom, true, 0.25f), 0.5f, 0.05f);
}

// Adds nothing to UiTest; it gives the drawing tests a suite name of their own.
class FilledImageTest : public UiTest {};

TEST_F(FilledImageTest, AHorizontalGaugeDrawsItsFilledShare) {
    RecordingRenderer renderer(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = MakeRect("Gauge", canvas->gameObject());
    Image* gauge = object->AddComponent<Image>();
    gauge->sprite = Sprite::Create(Texture::Create(PixelImage(200, 20)));
    gauge->type = Image::Type::Filled;
    gauge->fillMethod = FillMethod::Horizontal;
    gauge->fillOrigin = FillOriginLeft;
    gauge->fillAmount = 0.3f;
    gauge->rectTransform()->Place({0, 0}, {400, 40});

    CanvasSystem::Of(engine()).DrawAll(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_NEAR(renderer.draws[0].draw.dest.x, 0, 1e-3f);
    // The same 0.3 cuts both sides: 400 * 0.3 = 120 units on the screen, here one pixel each, and
    // 200 * 0.3 = 60 columns of the sprite. Cutting only one of them would squeeze or stretch the
    // picture.
    EXPECT_NEAR(renderer.draws[0].draw.dest.width, 120, 1e-3f);
    EXPECT_NEAR(renderer.draws[0].sprite->rect().width, 60, 1e-3f);
    EXPECT_EQ(renderer.draws[0].sprite->texture(), gauge->sprite->texture()) << "a straight fill reuses the texture";

    // The same amount reuses the cut sprite; a new amount cuts again.
    const Sprite* first = renderer.draws[0].sprite;
    CanvasSystem::Of(engine()).DrawAll(renderer);
    // The recording was not cleared, so index 1 is the second pass. Equal pointers mean that no
    // new sprite was cut for an unchanged amount.
    EXPECT_EQ(renderer.draws[1].sprite, first);
    gauge->fillAmount = 0;
    CanvasSystem::Of(engine()).DrawAll(renderer);
    // Still the two draws from before, so the third pass added none.
    EXPECT_EQ(renderer.draws.size(), 2u) << "an empty gauge draws nothing";
}

TEST_F(FilledImageTest, ARadialTimerMasksItsPicture) {
    RecordingRenderer renderer(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* object = MakeRect("Timer", canvas->gameObject());
    Image* timer = object->AddComponent<Image>();
    // Filled with full alpha below, so a zero in the drawn texture can only come from the radial
    // mask.
    PixelImage opaque(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) opaque.Set(x, y, {255, 255, 255, 255});
    // The pixels are moved into the texture, so opaque must not be read after this.
    timer->sprite = Sprite::Create(Texture::Create(std::move(opaque)));
    timer->type = Image::Type::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillOrigin = Origin360Top;
    timer->fillAmount = 0.25f;

    CanvasSystem::Of(engine()).DrawAll(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    // The mask is written into the pixels of the drawn sprite's texture. With the centre at (20,
    // 20) and rows from the top, (30, 10) is the upper right, the quadrant a quarter clockwise
    // from the top fills.
    const PixelImage& masked = renderer.draws[0].sprite->texture()->pixels();
    EXPECT_EQ(masked.At(30, 10).a, 255) << "upper right (image rows from the top)";
    EXPECT_EQ(masked.At(10, 10).a, 0) << "upper left";
    EXPECT_EQ(masked.At(30, 30).a, 0) << "lower right";
}

TEST_F(FilledImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeRect("Logo", canvas->gameObject())->AddComponent<Image>();
    image->sprite = Sprite::Create(Texture::Create(PixelImage(200, 100)));
    image->rectTransform()->Place({0.5f, 0.5f}, {100, 100});
    image->preserveAspect = true;
    // 200 x 100 fits a 100 x 100 rectangle at half size, 100 x 50. It is centred, so 25 units stay
    // free above and below and y starts at -25.
    EXPECT_EQ(image->DrawnRect(), (Rect{-50, -25, 100, 50}));
    image->SetNativeSize();
    // Native size sets the rectangle itself from the sprite, here one unit per pixel.
    EXPECT_EQ(image->rectTransform()->sizeDelta, Vector2(200, 100));
}

TEST_F(FilledImageTest, SlicedImagesKeepTheirBordersAtTheCanvasScale) {
    RecordingRenderer renderer(1080, 1920);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeRect("Panel", canvas->gameObject())->AddComponent<Image>();
    // The last argument gives the sprite borders of 20 pixels on each side; they are what the
    // nine-slice drawing keeps unstretched.
    panel->sprite = Sprite::Create(Texture::Create(PixelImage(60, 60)), {}, {0.5f, 0.5f}, 100.f, {20, 20, 20, 20});
    panel->type = Image::Type::Sliced;
    panel->preserveAspect = true;  // has no say over a sliced picture
    panel->rectTransform()->Place({0.5f, 0.5f}, {400, 100});
    CanvasSystem::Of(engine()).DrawAll(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_TRUE(renderer.draws[0].draw.nineSlice);
    // The borders follow the canvas scale, 1080 / 720 = 1.5, and not the stretch of the panel.
    EXPECT_NEAR(renderer.draws[0].draw.borderScale, 1.5f, 1e-5f);
    // The full 400 units * 1.5. Had preserveAspect applied, the square sprite would have been
    // fitted to 100 x 100 units and drawn 150 pixels wide.
    EXPECT_NEAR(renderer.draws[0].draw.dest.width, 600, 1e-3f);

    // A simple image stretches whole.
    renderer.draws.clear();
    panel->type = Image::Type::Simple;
    // Has to be off now, because a simple image does obey it and would be fitted instead of
    // stretched.
    panel->preserveAspect = false;
    CanvasSystem::Of(engine()).DrawAll(renderer);
    EXPECT_FALSE(renderer.draws[0].draw.nineSlice);
}

}  // namespace
