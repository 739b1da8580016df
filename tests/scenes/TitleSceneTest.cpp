/*
 * Loads the title scene by itself and checks it twice over: first as a tree of objects, then as
 * pixels. The fixture builds the scene and finds objects by path; Render draws one frame into an
 * offscreen image, and the helpers count or average colours in parts of it. Black is the clear
 * colour and the violet outline is the plate's mark, so counting either tells whether the
 * background covers the screen and whether the splash is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The deep violet of the name plate's outline: nothing else on the title screen has it.
constexpr Color32 kPlateOutline{59, 35, 112, 255};

// Each channel is compared on its own and alpha is ignored. With tolerance 24 the plate's outline
// matches red 35 to 83, green 11 to 59 and blue 88 to 136.
bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The area is in pixels with row 0 at the top, its far edges excluded, and must lie within the
// image.
int CountNear(const PixelImage& image, RectInt area, Color32 colour, int tolerance) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) count += Near(image.At(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// The area must not be empty, as the sums are divided by its pixel count; the division rounds
// down.
Color32 Average(const PixelImage& image, RectInt area) {
    long sum[3] = {0, 0, 0};
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Color32 c = image.At(x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
    const long n = static_cast<long>(area.width) * area.height;
    return {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n), 255};
}

class TitleSceneTest : public EngineTest {
protected:
    TitleSceneTest() {
        scenes::RegisterScenes();
        SceneManager::LoadScene("01.TitleScene");
        Step();
        scene = SceneManager::GetSceneByName("01.TitleScene");
    }
    // The renderer member outlives this call, so it is unset as the current one first, leaving no
    // dangling pointer once the fixture is destroyed.
    void TearDown() override {
        SetCurrentRenderer(nullptr);
        EngineTest::TearDown();
    }
    GameObject* Find(const std::string& path) const {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (path == root->name) return root;
            // For "Canvas/Splash/Logo" the root is "Canvas" and the search goes on with
            // "Splash/Logo". The slash in the prefix keeps a root from matching a longer name that
            // merely starts the same.
            if (path.starts_with(root->name + "/")) return root->Find(path.substr(root->name.size() + 1));
        }
        return nullptr;
    }
    PixelImage Render(int width, int height) {
        renderer = std::make_unique<OffscreenRenderer>(width, height);
        EXPECT_TRUE(renderer->ok());
        SetCurrentRenderer(renderer.get());
        // Clearing comes before the step that draws, so whatever the scene leaves uncovered stays
        // black for the tests to count.
        renderer->Clear(Color::Black());
        Step();
        return renderer->ReadPixels();
    }

    Scene* scene = nullptr;
    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(TitleSceneTest, BuildsTheSlotsTheTitleDrives) {
    ASSERT_NE(scene, nullptr);
    for (const char* path : {"Canvas", "Canvas/BackgroundParent", "Canvas/BackgroundParent/Background", "Canvas/Splash", "Canvas/Splash/Logo"})
        EXPECT_NE(Find(path), nullptr) << path;

    auto* canvas = Find("Canvas")->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->referenceResolution, Vector2(720, 1280));
    // Matching the height lets only the width vary: a 540 x 1170 screen gets a canvas about 591
    // units wide.
    EXPECT_EQ(canvas->matchWidthOrHeight, 1.f) << "the canvas stays 1280 units tall, as the title's fit expects";

    // The scene's own background is the background parent's first child, 720 x 1600 units.
    GameObject* background = Find("Canvas/BackgroundParent/Background");
    EXPECT_EQ(background->GetSiblingIndex(), 0);
    EXPECT_EQ(dynamic_cast<RectTransform*>(background->transform())->size(), Vector2(720, 1600));
    ASSERT_NE(background->GetComponent<Image>(), nullptr);
    EXPECT_NE(background->GetComponent<Image>()->sprite, nullptr);

    // The splash is shown at first, ready to be faded out.
    GameObject* splash = Find("Canvas/Splash");
    EXPECT_TRUE(splash->activeInHierarchy());
    ASSERT_NE(splash->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(splash->GetComponent<CanvasGroup>()->alpha, 1.f);
    EXPECT_EQ(Find("Canvas/Splash/Logo")->transform()->localScale, Vector3::One());
}

TEST_F(TitleSceneTest, RendersTheSkyAndTheNamePlate) {
    const PixelImage screen = Render(720, 1280);
    // Setting the variable to a file path also saves the rendered frame there.
    if (const char* path = std::getenv("PLIMBERRY_TITLE_SHOT")) {
        EXPECT_TRUE(SavePng(screen, path)) << path;
    }
    // The sky: blue at the top, turning rose towards the bottom.
    const Color32 top = Average(screen, {0, 0, 720, 60});
    EXPECT_GT(top.b, 200);
    EXPECT_GT(top.b, top.r + 60);
    const Color32 low = Average(screen, {0, 1000, 720, 40});
    EXPECT_GT(low.r, 200);
    EXPECT_GT(low.r, top.r + 60);
    EXPECT_EQ(CountNear(screen, {0, 0, 720, 1280}, {0, 0, 0, 255}, 8), 0) << "the background covers the screen";

    // The name plate above the middle shows its violet outline and white rim; the open sky below it has none.
    const RectInt plate{20, 280, 680, 420};
    // The area holds 285600 pixels, so 5000 is under 2 percent: enough to prove the plate is there
    // without fixing its exact shape.
    EXPECT_GT(CountNear(screen, plate, kPlateOutline, 24), 5000);
    EXPECT_GT(CountNear(screen, plate, {255, 255, 255, 255}, 12), 5000);
    EXPECT_EQ(CountNear(screen, {0, 800, 720, 300}, kPlateOutline, 24), 0);
}

TEST_F(TitleSceneTest, ATallPhoneStillShowsTheWholeScreenAndThePlate) {
    const PixelImage screen = Render(540, 1170);  // 9 : 19.5
    EXPECT_EQ(CountNear(screen, {0, 0, 540, 1170}, {0, 0, 0, 255}, 8), 0);
    // Only the upper half is searched, 585 of 1170 rows, so a plate that slid down the taller
    // screen would fail.
    EXPECT_GT(CountNear(screen, {0, 0, 540, 585}, kPlateOutline, 24), 1000);
}

TEST_F(TitleSceneTest, AFadedSplashLeavesOnlyTheSky) {
    // Set before Render, whose step then draws the frame with the group hidden. No outline pixel
    // may remain where the plate stood, which also shows that the background has none there.
    Find("Canvas/Splash")->GetComponent<CanvasGroup>()->alpha = 0;
    const PixelImage screen = Render(720, 1280);
    EXPECT_EQ(CountNear(screen, {20, 280, 680, 420}, kPlateOutline, 24), 0);
}

}  // namespace
