// The level snapshot taken from the screen: the box filter that shrinks it, the capture of the area as
// the screen shows it (held to the screen), the area's frame left out of the picture and shown again, and a
// write that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "meta/Screenshot.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::PixelImage;

// A picture of `block`-pixel squares, black and white in turn.
PixelImage Checker(int width, int height, int block) {
    PixelImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t v = ((x / block + y / block) % 2) ? 255 : 0;
            picture.Set(x, y, {v, v, v, 255});
        }
    return picture;
}

TEST(ScreenshotResize, EachPixelAveragesTheBlockAroundItsCentre) {
    // Halving 2-pixel squares gives the squares back exactly: a block off by half a pixel would mix them.
    const PixelImage halved = Screenshot::ResizeTexture(Checker(1024, 1024, 2), 512, 512);
    ASSERT_EQ(halved.width, 512);
    ASSERT_EQ(halved.height, 512);
    for (int y = 0; y < 512; y += 37)
        for (int x = 0; x < 512; x += 41) {
            const uint8_t v = ((x + y) % 2) ? 255 : 0;
            EXPECT_EQ(halved.At(x, y), (Color32{v, v, v, 255})) << x << ", " << y;
        }
    // A 3 x 3 picture shrunk to one pixel is the average of all nine.
    PixelImage nine(3, 3);
    for (int i = 0; i < 9; ++i) nine.Set(i % 3, i / 3, {static_cast<uint8_t>(i * 10), 0, 0, 255});
    EXPECT_EQ(Screenshot::ResizeTexture(nine, 1, 1).At(0, 0), (Color32{40, 0, 0, 255}));
}

TEST(ScreenshotResize, ThePictureIsExactlyTheSizeAskedForWhateverTheSource) {
    struct Case {
        int width, height;
    };
    for (const Case& source : {Case{1080, 900}, Case{513, 2000}, Case{4000, 600}, Case{1537, 1537}}) {
        PixelImage plain(source.width, source.height);
        for (uint8_t& byte : plain.rgba) byte = 200;
        const PixelImage shrunk = Screenshot::ResizeTexture(plain, 512, 512);
        ASSERT_EQ(shrunk.width, 512) << source.width << " x " << source.height;
        ASSERT_EQ(shrunk.height, 512);
        EXPECT_EQ(shrunk.At(0, 0), (Color32{200, 200, 200, 200}));
        EXPECT_EQ(shrunk.At(511, 511), (Color32{200, 200, 200, 200}));
    }
}

// A screen drawn for real, a canvas over it, the capture area on the canvas and the snapshot component
// keeping JPGs in "Snapshots" of this test's data folder.
class ScreenshotTest : public EngineTest {
protected:
    ScreenshotTest() : drawn(1080, 1920) {
        engine::Application::SetPaths({folder.path(), PLIMBERRY_SOURCE_DIR "/Resources", PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        engine::Ui::Install();
        // The world is drawn first, as the app sets it up: the camera's clear, then the canvases over it.
        engine::CameraSystem::Of(engine());
        engine::SetCurrentRenderer(&drawn);
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1080, 1920};
        canvas->FitToScreen({1080, 1920});
        // The board: a green square at the screen's centre.
        board = GameObject::Create("Board", canvasObject, true);
        Rect(board)->Place({0.5f, 0.5f}, {600, 600});
        board->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(40, 200, 90);
        // The capture area, its frame a red picture that must not be in the snapshot.
        area = GameObject::Create("CaptureArea", canvasObject, true);
        Rect(area)->Place({0.5f, 0.5f}, {300, 200});
        frame = area->AddComponent<engine::Image>();
        frame->color = engine::Color::FromRGBA8(255, 0, 0, 90);

        GameObject* object = GameObject::Create("Screenshot");
        object->SetActive(false);
        shot = object->AddComponent<Screenshot>();
        shot->captureArea = Rect(area);
        shot->showAreaImage = false;
        shot->outputFolder = "Snapshots";
        shot->encodeFormat = Screenshot::EncodeFormat::JPG;
        object->SetActive(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SetCurrentRenderer(nullptr);
    }
    static engine::RectTransform* Rect(GameObject* object) { return dynamic_cast<engine::RectTransform*>(object->transform()); }
    std::string File(const std::string& name) const { return folder / ("Snapshots/" + name + ".jpg"); }
    // Takes the picture and steps until it is written (or a second has gone by).
    void Capture(const std::string& name) {
        shot->TakeScreenshot(name);
        for (int i = 0; i < 60 && shot->isCapturing(); ++i) Step();
        ASSERT_FALSE(shot->isCapturing());
    }
    static bool Near(Color32 a, Color32 b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    enginetest::TempFolder folder;
    engine::OffscreenRenderer drawn;
    GameObject* board = nullptr;
    GameObject* area = nullptr;
    engine::Image* frame = nullptr;
    Screenshot* shot = nullptr;
};

TEST_F(ScreenshotTest, AnAreaSmallerThanTheLargestPictureIsKeptAtItsOwnSizeWithoutItsFrame) {
    Step();
    Capture("LevelData_7");
    const auto picture = engine::LoadImageFile(File("LevelData_7"));
    ASSERT_TRUE(picture.has_value()) << "no readable JPG at " << File("LevelData_7");
    EXPECT_EQ(picture->width, 300);
    EXPECT_EQ(picture->height, 200);
    EXPECT_TRUE(Near(picture->At(150, 100), {40, 200, 90, 255})) << "the frame's red is in the picture";
    EXPECT_EQ(frame->color, engine::Color::FromRGBA8(255, 0, 0, 90)) << "the frame is shown again";
    EXPECT_TRUE(shot->CaptureExists("LevelData_7"));
    EXPECT_FALSE(shot->CaptureExists("LevelData_8"));
}

TEST_F(ScreenshotTest, ALargeAreaIsShrunkToExactly512By512BothWays) {
    Rect(area)->Place({0.5f, 0.5f}, {1080, 900});
    Step();
    Capture("LevelData_3");
    const auto picture = engine::LoadImageFile(File("LevelData_3"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 512);
    EXPECT_EQ(picture->height, 512);
    // The board's green stands in the middle, the camera's black around it.
    EXPECT_TRUE(Near(picture->At(256, 256), {40, 200, 90, 255}));
    EXPECT_TRUE(Near(picture->At(10, 256), {0, 0, 0, 255}));
}

// An area reaching past the screen's right and bottom edges keeps what lies on screen of it.
TEST_F(ScreenshotTest, AnAreaPastTheScreensEdgesKeepsItsPartOnScreen) {
    engine::RectTransform* rect = Rect(area);
    rect->anchorMin = rect->anchorMax = {1, 0};
    rect->sizeDelta = {400, 300};
    rect->anchoredPosition = {-100, 50};  // its centre 100 in from the right, 50 up from the bottom
    Step();
    EXPECT_EQ(shot->ScreenRect().x, 1080 - 300.f);
    Capture("LevelData_5");
    const auto picture = engine::LoadImageFile(File("LevelData_5"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 300);
    EXPECT_EQ(picture->height, 200);
}

TEST_F(ScreenshotTest, AFailedWriteLeavesNoFileAndTheFrameShown) {
    // Something other than a file stands where the picture would go.
    ASSERT_TRUE(engine::Files::CreateDirectories(File("LevelData_9")));
    Step();
    engine::Log::ClearEntries();
    Capture("LevelData_9");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "could not be written"));
    EXPECT_EQ(frame->color, engine::Color::FromRGBA8(255, 0, 0, 90));
    EXPECT_FALSE(engine::Files::IsFile(File("LevelData_9")));
    EXPECT_TRUE(engine::Files::ListFiles(folder / "Snapshots").empty()) << "a temporary file was left behind";

    // Once the way is clear the level is captured.
    ASSERT_TRUE(engine::Files::Delete(File("LevelData_9")));
    Capture("LevelData_9");
    EXPECT_TRUE(engine::LoadImageFile(File("LevelData_9")).has_value());
}

TEST_F(ScreenshotTest, APictureIsLoadedBackIntoAnImageAndAMissingOneLeavesItAsItWas) {
    Step();
    Capture("LevelData_2");
    GameObject* holder = GameObject::Create("Holder", board, true);
    auto* image = holder->AddComponent<engine::Image>();
    holder->SetActive(false);
    std::vector<bool> told;
    shot->LoadSnapshot("LevelData_2", image, [&told](bool ok) { told.push_back(ok); });
    EXPECT_EQ(told, std::vector<bool>{true});
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->rect().width, 300);
    EXPECT_TRUE(holder->activeSelf());

    image->sprite = nullptr;
    shot->LoadSnapshot("LevelData_4", image, [&told](bool ok) { told.push_back(ok); });
    EXPECT_EQ(told.size(), 1u) << "a missing picture tells nothing";
    EXPECT_EQ(image->sprite, nullptr);
}

}  // namespace
