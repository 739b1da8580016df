/*
 * Checks how a text label turns into a picture and when that picture is made anew. The fixture
 * puts one label on a canvas, and a recording renderer keeps the sprite and the destination of
 * what would be drawn. Each test changes the label's public fields, draws the canvases, then
 * compares the recorded draw with the label's own measurements. Draws are in screen pixels while
 * the label measures in canvas units, so comparing them needs the canvas scale.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    // The canvas is laid out for 720 x 1280, MakeCanvas's default, so this screen gives 1080 / 720
    // = 1.5 pixels per canvas unit on both axes. The widths and centres expected below depend on
    // it.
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
    // The returned reference points into renderer.draws, which the next call clears. Copy out any
    // value that must outlive another draw.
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
    // Alpha stays at 0.5, so only the red, green and blue parts can cause this new picture.
    label->color = Color(1, 0, 0, 0.5f);
    DrawOnce();
    EXPECT_EQ(label->rasterCount(), 4);
}

TEST_F(TextTest, IsRasterisedAtTheScreensPixelSizeAndCentredInItsBox) {
    const RecordedDraw& d = DrawOnce();
    // 1.5 pixels per canvas unit: the picture is drawn one texture pixel per screen pixel.
    EXPECT_NEAR(d.draw.dest.width, d.sprite->rect().width, 0.01f);
    EXPECT_NEAR(d.draw.dest.height, d.sprite->rect().height, 0.01f);
    // The label sits at the canvas's centre with no offset, so its picture is centred at 1080 / 2
    // and 1920 / 2.
    EXPECT_NEAR(d.draw.dest.x + d.draw.dest.width / 2, 540, 0.01f);
    EXPECT_NEAR(d.draw.dest.y + d.draw.dest.height / 2, 960, 0.01f);
    EXPECT_GT(label->preferredWidth(), 40);
    EXPECT_LT(label->preferredWidth(), 400);
}

TEST_F(TextTest, BestFitSetsALongLineSmallerUntilItFitsItsBox) {
    label->wrap = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 12;
    struct Case {
        const char* text;
        float boxWidth;
        bool shrinks;
    };
    const Case cases[] = {
        {"Level 12", 400, false},              // fits: drawn at its own size
        {"Einstellungen", 120, true},          // too wide: set smaller, inside the box
        {"Politique de confidentialité", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        label->rectTransform()->sizeDelta = {c.boxWidth, 100};
        label->resizeTextForBestFit = false;
        // Taken with best fit off, as the width to compare against, and copied because the second
        // draw clears the record.
        const float natural = DrawOnce().draw.dest.width;
        label->resizeTextForBestFit = true;
        const RecordedDraw& fitted = DrawOnce();
        // 1.5 pixels per canvas unit.
        EXPECT_LE(label->preferredWidth(), c.boxWidth + 0.5f);
        if (c.shrinks) {
            // For the 120-unit box the limit is 180 pixels: the natural width must exceed it, and
            // the fitted one must land above 135 and at most 181.
            EXPECT_GT(natural, c.boxWidth * 1.5f);
            EXPECT_LE(fitted.draw.dest.width, c.boxWidth * 1.5f + 1);
            EXPECT_GT(fitted.draw.dest.width, c.boxWidth * 1.5f * 0.75f) << "set far smaller than it needed";
        } else {
            EXPECT_FLOAT_EQ(fitted.draw.dest.width, natural);
        }
    }
    // Wrapped lines are set smaller until they fit the box's height.
    label->wrap = true;
    label->text = "Watch a video to cut the wait by six hours, then spin again!";
    label->rectTransform()->sizeDelta = {300, 60};
    DrawOnce();
    EXPECT_LE(label->preferredHeight(), 60.5f);
    EXPECT_GT(label->preferredHeight(), 60 * 0.6f) << "set far smaller than it needed";
    // The same text without best fit overflows the height, which shows that the fit did the
    // shrinking.
    label->resizeTextForBestFit = false;
    DrawOnce();
    EXPECT_GT(label->preferredHeight(), 60);
    // A word longer than the box cannot wrap: it is set smaller until it fits the width.
    label->resizeTextForBestFit = true;
    label->text = "Nutzungsbedingungen";
    label->rectTransform()->sizeDelta = {200, 64};
    DrawOnce();
    EXPECT_LE(label->laidWidth(), 200.5f);
    EXPECT_GT(label->laidWidth(), 200 * 0.75f);
    label->wrap = false;

    // It never goes below its smallest size, even if the text then runs past the box.
    label->text = "A very long caption for a tiny box";
    label->rectTransform()->sizeDelta = {20, 100};
    DrawOnce();
    EXPECT_GT(label->preferredWidth(), 20);
    // 12 is the resizeTextMinSize set at the top of the test.
    EXPECT_GE(label->preferredHeight(), 12);
}

TEST_F(TextTest, ColourTagsColourTheirPartOfThePicture) {
    label->text = "<color=#FF0000>WW</color>WW";
    label->alignment = TextAlign::MiddleLeft;
    label->wrap = false;
    const RecordedDraw& d = DrawOnce();
    const PixelImage& pixels = d.sprite->texture()->pixels();
    int red = 0, white = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const Color32 c = pixels.At(x, y);
            // Skips the background and the faint edge pixels, whose colour is not reliable.
            if (c.a < 200) continue;
            const bool left = x < pixels.width / 2;
            // Four equal letters put the colour change at the middle of the picture. A red pixel
            // on the wrong side costs 1000, so the check would then need at least 1021 on the
            // right side to pass.
            if (c.r > 200 && c.g < 60 && c.b < 60) red += left ? 1 : -1000;
            if (c.r > 200 && c.g > 200 && c.b > 200) white += left ? -1000 : 1;
        }
    EXPECT_GT(red, 20) << "the tagged half is red, and only it";
    EXPECT_GT(white, 20) << "the rest keeps the label's colour";
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    label->text.clear();
    // DrawOnce would fail here, since it expects exactly one draw.
    CanvasSystem::Of(engine()).DrawAll(renderer);
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_EQ(label->rasterCount(), 0);
}

}  // namespace
