/*
 * Checks how a label becomes a picture and when that picture is made again. The fixture puts one
 * label of 400 x 100 canvas units in the middle of a 1080 x 1920 screen. Tests change the label,
 * draw through the canvas system, then look at the recorded draw, its pixels or the label's raster
 * count.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    RecordingRenderer renderer{1080, 1920};
    Text* label = nullptr;

    TextTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        label = MakeRect("Label", canvas->gameObject())->AddComponent<Text>();
        label->rectTransform()->Place({0.5f, 0.5f}, {400, 100});
        label->text = "Level 12";
        label->fontSize = 40;
        label->alignment = TextAlign::MiddleCenter;
    }
    // The reference points into renderer.draws, which the next call clears, so use it before
    // drawing again.
    const RecordedDraw& DrawOnce() {
        renderer.draws.clear();
        CanvasSystem::Of(engine()).DrawAll(renderer);
        EXPECT_EQ(renderer.draws.size(), 1u);
        return renderer.draws.back();
    }
};

TEST_F(TextTest, RasterisesOnlyWhenWhatItShowsChanges) {
    DrawOnce();
    DrawOnce();
    EXPECT_EQ(label->rasterCount(), 1);

    // A fade is drawn from the same picture.
    label->color.a = 0.5f;
    EXPECT_NEAR(DrawOnce().draw.tint.a, 0.5f, 1e-5f);
    EXPECT_EQ(label->rasterCount(), 1);

    label->text = "Level 13";
    DrawOnce();
    EXPECT_EQ(label->rasterCount(), 2);
    label->rectTransform()->sizeDelta = {300, 100};
    DrawOnce();
    EXPECT_EQ(label->rasterCount(), 3);
    // The alpha is still 0.5, so it is the red that calls for a new picture.
    label->color = Color(1, 0, 0, 0.5f);
    DrawOnce();
    EXPECT_EQ(label->rasterCount(), 4);
}

TEST_F(TextTest, IsRasterisedAtTheScreensPixelSizeAndCentredInItsBox) {
    const RecordedDraw& d = DrawOnce();
    // 1.5 pixels per canvas unit: the picture is drawn one texture pixel per screen pixel.
    EXPECT_NEAR(d.draw.dest.width, d.sprite->rect().width, 0.01f);
    EXPECT_NEAR(d.draw.dest.height, d.sprite->rect().height, 0.01f);
    EXPECT_NEAR(d.draw.dest.x + d.draw.dest.width / 2, 540, 0.01f);
    EXPECT_NEAR(d.draw.dest.y + d.draw.dest.height / 2, 960, 0.01f);
    // Loose bounds in canvas units: wider than one font size, narrower than the box.
    EXPECT_GT(label->preferredWidth(), 40);
    EXPECT_LT(label->preferredWidth(), 400);
}

TEST_F(TextTest, ColourTagsColourTheirPartOfThePicture) {
    // Four equal letters put the change of colour in the middle of the picture, so the left half
    // should be red and the right half white.
    label->text = "<color=#FF0000>WW</color>WW";
    label->alignment = TextAlign::MiddleLeft;
    label->wrap = false;
    const RecordedDraw& d = DrawOnce();
    const PixelImage& pixels = d.sprite->texture()->pixels();
    int red = 0, white = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const Color32 c = pixels.At(x, y);
            // Only nearly solid pixels count; the soft edges of the letters are left out.
            if (c.a < 200) continue;
            const bool left = x < pixels.width / 2;
            // A pixel on the wrong side takes off 1000, so a little red in the right half
            // outweighs a lot in the left.
            if (c.r > 200 && c.g < 60 && c.b < 60) red += left ? 1 : -1000;
            if (c.r > 200 && c.g > 200 && c.b > 200) white += left ? -1000 : 1;
        }
    EXPECT_GT(red, 20) << "the tagged half is red, and only it";
    EXPECT_GT(white, 20) << "the rest keeps the label's colour";
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    label->text.clear();
    // Draws directly, since DrawOnce expects exactly one draw.
    CanvasSystem::Of(engine()).DrawAll(renderer);
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_EQ(label->rasterCount(), 0);
}

}  // namespace
