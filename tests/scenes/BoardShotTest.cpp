// The board of a level drawn headless by the software renderer, from the game scene's own cell store. With
// PLIMBERRY_BOARD_SHOT=dir set, the pictures are saved there to be looked at (level1.png, pixel.png,
// special.png for the level with the most special kinds, and loading.png with the gauge part-way).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "foundation/CsvValue.h"
#include "game/LevelLoader.h"
#include "game/ResourceManager.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

class BoardShotTest : public GameSceneTest {
protected:
    void TearDown() override {
        engine::SetCurrentRenderer(nullptr);
        GameSceneTest::TearDown();
    }

    // The cells found the board's pictures themselves when their blocks arrived.
    void GiveCellsTheirPictures() {
        ResourceManager* resources = engine::FindObjectOfType<ResourceManager>(true);
        ASSERT_NE(resources, nullptr);
        for (CellControl* cell : pool->cellControlPool) ASSERT_EQ(cell->resourceManager.Get(), resources);
    }

    // Loads the level into the built store, frames the camera on the level's columns from the roof down
    // and draws one frame.
    engine::PixelImage Shoot(int num) {
        EXPECT_TRUE(LevelLoader::LevelSet(num, true, level, shooter, *pool, maker).loaded) << num;
        maker->SetCellBoxPosition(level.gridSizeX);
        engine::Camera* camera = engine::Camera::main();
        EXPECT_NE(camera, nullptr);
        const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
        camera->orthographicSize = std::max(10.4f, (static_cast<float>(level.gridSizeX) + 1.0f) * 0.5f / aspect);
        const float top = maker->cellBox->transform()->position().y + 1.2f;
        camera->transform()->SetPosition({0, top - camera->orthographicSize, -10});
        if (!renderer) {
            renderer = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
            EXPECT_TRUE(renderer->ok());
            engine::SetCurrentRenderer(renderer.get());
        }
        Step();
        return renderer->ReadPixels();
    }

    void Save(const engine::PixelImage& image, const char* name) {
        SaveScreenshotIfAsked(image, "PLIMBERRY_BOARD_SHOT", name);
    }

    // The same frame with every cell emptied: what stands behind the bubbles (the background, the roof).
    engine::PixelImage ShootEmptied() {
        for (CellControl* cell : pool->cellControlPool) {
            cell->BubbleOn = false;
            cell->CellSet();
        }
        Step();
        return renderer->ReadPixels();
    }

    // Pixels of a row band that differ clearly from the same band of `behind`.
    static int InkIn(const engine::PixelImage& image, const engine::PixelImage& behind, int top, int height) {
        int ink = 0;
        for (int y = top; y < top + height && y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const engine::Color32 c = image.At(x, y), b = behind.At(x, y);
                ink += std::abs(c.r - b.r) + std::abs(c.g - b.g) + std::abs(c.b - b.b) > 60 ? 1 : 0;
            }
        return ink;
    }

    // The first pixel-art level of the summary at least `minWidth` columns wide.
    static int PixelLevel(int minWidth) {
        std::vector<LevelSummary> summaries;
        LevelLoader::ReadLevelSummary(LevelLoader::LevelCount(), summaries);
        for (const LevelSummary& summary : summaries) {
            if (!summary.isPixelLevel) continue;
            const CsvRows rows = CSVReader::Read("LevelData_" + std::to_string(summary.level), true);
            if (!rows.empty() && CsvField(rows.front(), "GRID_X").ToInt() >= minWidth) return summary.level;
        }
        return 0;
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
};

TEST_F(BoardShotTest, LevelOneAndAPixelLevelShowTheirBubbles) {
    BuildStore();
    GiveCellsTheirPictures();
    const engine::PixelImage first = Shoot(1);
    Save(first, "level1.png");
    const engine::PixelImage firstBehind = ShootEmptied();
    // Level 1 fills the top of the board and leaves the bottom of the screen open for the shooter.
    EXPECT_GT(InkIn(first, firstBehind, 0, 300), 720 * 300 / 3);
    EXPECT_LT(InkIn(first, firstBehind, kHeight - 200, 200), 100);

    const int pixel = PixelLevel(30);
    ASSERT_GT(pixel, 0);
    const engine::PixelImage art = Shoot(pixel);
    Save(art, "pixel.png");
    EXPECT_TRUE(level.isPixelLevel);
    const engine::PixelImage artBehind = ShootEmptied();
    EXPECT_GT(InkIn(art, artBehind, 0, 400), 720 * 400 / 5);
    EXPECT_LT(InkIn(art, artBehind, kHeight - 200, 200), 100);
}

TEST_F(BoardShotTest, TheLoadingGaugeFillsFromTheLeftWhileBlocksArrive) {
    renderer = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
    ASSERT_TRUE(renderer->ok());
    engine::SetCurrentRenderer(renderer.get());
    maker->CreateGrid(64, 64);
    const engine::Color fill = maker->loadingSlider->color;
    auto filledShare = [&](const engine::PixelImage& image) {
        // The gauge's row across the screen: the share of its width painted in the fill colour.
        int painted = 0, y = 0;
        for (int row = 0; row < image.height && !y; ++row)
            for (int x = 0; x < image.width; ++x) {
                const engine::Color32 c = image.At(x, row);
                if (std::abs(c.r - static_cast<int>(fill.r * 255)) < 8 && std::abs(c.g - static_cast<int>(fill.g * 255)) < 8 &&
                    std::abs(c.b - static_cast<int>(fill.b * 255)) < 8) { y = row; break; }
            }
        if (!y) return 0.0f;
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32 c = image.At(x, y + 4);
            if (std::abs(c.r - static_cast<int>(fill.r * 255)) < 8 && std::abs(c.b - static_cast<int>(fill.b * 255)) < 8) ++painted;
        }
        return static_cast<float>(painted) / 492.0f;
    };
    Step(120);
    const float early = maker->GageValue();
    const engine::PixelImage image = renderer->ReadPixels();
    Save(image, "loading.png");
    EXPECT_NEAR(filledShare(image), early, 0.05f);
    ASSERT_LT(early, 0.8f);
    Step(30);
    EXPECT_GT(filledShare(renderer->ReadPixels()), early + 0.1f);
}

TEST_F(BoardShotTest, SpecialKindsShowTheirPictures) {
    BuildStore();
    GiveCellsTheirPictures();
    const engine::PixelImage image = Shoot(243);
    Save(image, "special.png");
    EXPECT_FALSE(level.usedSpecialNum_0.empty() && level.usedSpecialNum_1.empty());
    EXPECT_GT(InkIn(image, ShootEmptied(), 0, 300), 720 * 300 / 4);
}

}  // namespace
