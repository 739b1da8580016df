// Every language on one screen, drawn headless by the software renderer: each line must show ink. With
// PLIMBERRY_LANG_SHOT=file.png set, the screen is saved there to be looked at (Arabic joined and right to
// left, Devanagari conjuncts, Thai marks, the CJK face of each language).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/LanguageTestFixture.h"

namespace {

// Draws one line of text per language into an offscreen picture and counts the dark pixels in each
// line's band. The table supplies the words, each text names its own language so that the fonts
// differ on one screen, and the same two layout constants place the lines and choose the rows that
// are counted. The background is cleared before the frame is stepped, and the pixels are read
// after it.
constexpr int kWidth = 720, kHeight = 1280;
constexpr int kTop = 24, kLineHeight = 68;

class LanguageShotTest : public LanguageTest {
protected:
    void TearDown() override {
        // The renderer belongs to the test body, so the global pointer to it is taken back before
        // the base class tears the scene down.
        engine::SetCurrentRenderer(nullptr);
        LanguageTest::TearDown();
    }
};

// Red alone is enough to tell ink here: the text's 0.1 is about 26 of 255, far below 128, and
// white is 255. The band is cut off at the bottom edge of the picture.
int InkIn(const engine::PixelImage& image, int top, int height) {
    int ink = 0;
    for (int y = top; y < top + height && y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ink += image.At(x, y).r < 128 ? 1 : 0;
    return ink;
}

TEST_F(LanguageShotTest, EveryLanguageIsDrawnInItsOwnFaces) {
    const StringData table = StringData::Load();
    const int english = table.ColumnIndex("영어");
    engine::GameObject* root = engine::GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::Canvas>()->FitToScreen({kWidth, kHeight});
    for (int num = 0; num < LanguageManager::kLanguageCount; ++num) {
        const int column = table.ColumnIndex(manager->oLanguages[static_cast<size_t>(num)]);
        // The language's own name, then "Daily Bonus" and "Language" in it.
        const std::string line = table.Cell(0, column, english) + "  " + table.Cell(1, column, english) + "  " +
                                 table.Cell(12, column, english);
        engine::Text* text = engine::GameObject::Create("Line" + std::to_string(num), root, true)
                                 ->AddComponent<engine::Text>();
        text->rectTransform()->Place({0.5f, 1}, {kWidth - 40.f, kLineHeight - 4.f},
                                     {0, -static_cast<float>(kTop + num * kLineHeight)});
        // With the pivot on the top edge, the offset is the top of the line, and InkIn can count
        // from the same row. The last line, 17, starts at 24 + 17 * 68 = 1180 and ends at 1244,
        // inside the 1280 rows.
        text->rectTransform()->pivot = {0.5f, 1};
        text->text = line;
        text->language = LanguageManager::LanguageCode(num);
        text->fontSize = 34;
        // A wrapped line could spill into the next band and count as ink for another language.
        text->wrap = false;
        text->color = engine::Color(0.1f, 0.1f, 0.15f, 1);
        // Number 16 is Arabic, which reads from the right, so its line starts at the right edge.
        text->alignment = num == 16 ? engine::TextAlign::MiddleRight : engine::TextAlign::MiddleLeft;
    }

    auto renderer = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
    ASSERT_TRUE(renderer->ok());
    engine::SetCurrentRenderer(renderer.get());
    // Ink is counted as dark pixels, so the ground has to be light before the frame is drawn.
    renderer->Clear(engine::Color::White());
    Step();
    const engine::PixelImage screen = renderer->ReadPixels();
    ASSERT_EQ(screen.width, kWidth);

    for (int num = 0; num < LanguageManager::kLanguageCount; ++num)
        EXPECT_GT(InkIn(screen, kTop + num * kLineHeight, kLineHeight - 4), 400)
            << "no ink in the line of " << manager->oLanguages[static_cast<size_t>(num)];
    // The 18 lines end by row 24 + 18 * 68 = 1248, so the 32 rows below must stay nearly blank.
    // This catches text drawn in the wrong place, which the counts above could miss.
    EXPECT_LT(InkIn(screen, kTop + 18 * kLineHeight, kHeight - kTop - 18 * kLineHeight), 10) << "below the lines";

    // A variable that is set but empty counts as not set.
    if (const char* path = std::getenv("PLIMBERRY_LANG_SHOT"); path && *path) {
        EXPECT_TRUE(engine::SavePng(screen, path)) << path;
    }
}

}  // namespace
