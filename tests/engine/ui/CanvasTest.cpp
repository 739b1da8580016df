/*
 * Checks how canvases fit a screen, where their images land and in what order they are drawn. The
 * scale test calls the fit directly; the next ones build a small tree, draw it into a recording
 * renderer and compare the recorded rectangles and tints. The last two set a current renderer and
 * run whole frames instead, and the final one reads back real pixels. The recorder keeps adding to
 * its list, so a test that compares a second drawing clears the list first. A current renderer is
 * a local of its test, so it is unset before the test returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderTestKit.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct ScaleCase {
    const char* screen;
    Vector2 pixels;
    // 0 takes the scale from the width alone (pixels / 720), 1 from the height alone (pixels /
    // 1280). Between them the two ratios blend as powers, not as a plain average: for 1080 x 2340
    // at 0.5 that is sqrt(1.5 * 1.828125) = 1.65596, where an average would give 1.664.
    float match;
    float scale;
    // The screen in canvas units, pixels / scale: 1080 / 1.65596 = 652.19. Only a screen of the
    // reference shape gets exactly 720 x 1280 back.
    Vector2 canvasSize;
};

class CanvasTest : public UiTest {
protected:
    // The parent comes first here, while MakeRect takes the name first.
    Image* AddImage(GameObject* parent, const std::string& name, Color color) {
        GameObject* object = MakeRect(name, parent);
        Image* image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // Draws at once, without running a frame, and gives the tint of each recorded draw in drawing
    // order. The tint already includes the alpha of the canvas groups above the image. Draws left
    // in the renderer from an earlier call are returned too.
    std::vector<Color> DrawnColours(RecordingRenderer& renderer) {
        CanvasSystem::Of(engine()).DrawAll(renderer);
        std::vector<Color> out;
        for (const auto& d : renderer.draws) out.push_back(d.draw.tint);
        return out;
    }
};

TEST_F(CanvasTest, ScaleFactorAndCanvasSizeFollowTheScreen) {
    const ScaleCase cases[] = {
        {"reference 720 x 1280", {720, 1280}, 0.5f, 1.f, {720, 1280}},
        {"1080 x 1920, same shape", {1080, 1920}, 0.5f, 1.5f, {720, 1280}},
        {"9:19.5 phone, blended", {1080, 2340}, 0.5f, 1.65596f, {652.19f, 1413.08f}},
        {"3:4 tablet, blended", {1536, 2048}, 0.5f, 1.84752f, {831.38f, 1108.51f}},
        {"9:19.5 phone, height kept", {1080, 2340}, 1.f, 1.828125f, {590.77f, 1280}},
        {"3:4 tablet, height kept", {1536, 2048}, 1.f, 1.6f, {960, 1280}},
        {"3:4 tablet, width kept", {1536, 2048}, 0.f, 2.13333f, {720, 960}},
    };
    for (const auto& c : cases) {
        Canvas* canvas = MakeCanvas(c.screen);
        // Set before the fit, so that the scale and size checked below come from this case's
        // match.
        canvas->matchWidthOrHeight = c.match;
        canvas->FitToScreen(c.pixels);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.screen;
        const Vector2 size = canvas->rectTransform()->size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f) << c.screen;
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f) << c.screen;
        // Whatever the scale, the canvas covers the screen exactly.
        const auto corners = canvas->rectTransform()->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. World units of an overlay canvas
        // are screen pixels, so corner 2 equals the screen's size even where the canvas size is
        // rounded in the table.
        EXPECT_NEAR(corners[0].x, 0, 1e-2f) << c.screen;
        EXPECT_NEAR(corners[0].y, 0, 1e-2f) << c.screen;
        EXPECT_NEAR(corners[2].x, c.pixels.x, 1e-2f) << c.screen;
        EXPECT_NEAR(corners[2].y, c.pixels.y, 1e-2f) << c.screen;
    }
}

TEST_F(CanvasTest, ImagesLandOnTheScreenInPixelsFromTheTop) {
    RecordingRenderer renderer(1080, 1920);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = AddImage(canvas->gameObject(), "TopLeft", Color::White());
    // Anchored to the canvas's top left corner, with y pointing up, so the offset of -10 goes
    // down. The scale comes from the renderer's 1080 x 1920 when it is drawn: 20 * 1.5 = 30 across
    // and 10 * 1.5 = 15 down.
    image->rectTransform()->Place({0, 1}, {100, 50}, {20, -10});
    CanvasSystem::Of(engine()).DrawAll(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    const Rect dest = renderer.draws[0].draw.dest;
    // 1.5 pixels per canvas unit; the rectangle hangs 10 units below the top edge.
    EXPECT_NEAR(dest.x, 30, 1e-3f);
    EXPECT_NEAR(dest.y, 15, 1e-3f);
    EXPECT_NEAR(dest.width, 150, 1e-3f);
    EXPECT_NEAR(dest.height, 75, 1e-3f);
}

TEST_F(CanvasTest, CanvasesDrawBySortOrderAndChildrenInHierarchyOrder) {
    RecordingRenderer renderer(720, 1280);
    Canvas* front = MakeCanvas("Front");
    // The front canvas is made first yet must draw last, so creation order cannot pass for sorting
    // order.
    front->sortingOrder = 5;
    Canvas* back = MakeCanvas("Back");
    back->sortingOrder = -1;
    AddImage(front->gameObject(), "F", Color(1, 0, 0));
    Image* parentImage = AddImage(back->gameObject(), "B1", Color(0, 1, 0));
    AddImage(parentImage->gameObject(), "B1a", Color(0, 0, 1));
    Image* hidden = AddImage(back->gameObject(), "Hidden", Color(1, 1, 0));
    AddImage(hidden->gameObject(), "UnderHidden", Color(1, 0, 1));
    // Deactivating the object takes its child UnderHidden out as well, although that child is
    // active itself.
    hidden->gameObject()->SetActive(false);
    AddImage(back->gameObject(), "B2", Color(0, 1, 1));
    Image* disabled = AddImage(back->gameObject(), "Disabled", Color(0.5f, 0.5f, 0.5f));
    // Here only the image component is switched off; its object stays active, and still it must
    // not draw.
    disabled->SetEnabled(false);

    // Back (-1) comes before Front (5). Within Back a parent draws before its child and a whole
    // branch before the next sibling: B1, B1a, B2.
    const std::vector<Color> expected = {Color(0, 1, 0), Color(0, 0, 1), Color(0, 1, 1), Color(1, 0, 0)};
    EXPECT_EQ(DrawnColours(renderer), expected);

    // An inactive canvas draws nothing at all.
    renderer.draws.clear();
    back->gameObject()->SetActive(false);
    EXPECT_EQ(DrawnColours(renderer), std::vector<Color>{Color(1, 0, 0)});
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesEverythingBelow) {
    RecordingRenderer renderer(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* outer = MakeRect("Outer", canvas->gameObject());
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeRect("Inner", outer);
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    // The image's own alpha counts too: 0.8 * 0.5 * 0.5 = 0.2 with both groups in force.
    AddImage(inner, "Faded", Color(1, 1, 1, 0.8f));
    AddImage(canvas->gameObject(), "Beside", Color(1, 1, 1, 1));

    auto colours = DrawnColours(renderer);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NEAR(colours[0].a, 0.2f, 1e-5f);
    EXPECT_NEAR(colours[1].a, 1.f, 1e-5f) << "a sibling of the group is not faded";

    renderer.draws.clear();
    // The inner group now drops the outer 0.5 but keeps its own: 0.8 * 0.5 = 0.4.
    innerGroup->ignoreParentGroups = true;
    colours = DrawnColours(renderer);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NEAR(colours[0].a, 0.4f, 1e-5f);

    // A group faded out entirely draws nothing below it.
    renderer.draws.clear();
    // Must go back to false, or the inner group would escape the outer alpha of 0 and Faded would
    // still be drawn.
    innerGroup->ignoreParentGroups = false;
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    // Only Beside is left. The faded image is skipped, not recorded with a tint of alpha 0.
    EXPECT_EQ(DrawnColours(renderer).size(), 1u);
}

TEST_F(CanvasTest, ACanvasInsideAnotherDrawsOnceAsPartOfIt) {
    RecordingRenderer renderer(1080, 1920);
    Canvas* outer = MakeCanvas("Outer");
    GameObject* panel = MakeRect("Panel", outer->gameObject());
    RectOf(panel)->Place({0.5f, 0.5f}, {200, 100});
    // As a canvas of its own, order 10 would put the panel after everything in Outer. Nested, it
    // keeps its place in the hierarchy, so Inside draws before After.
    panel->AddComponent<Canvas>()->sortingOrder = 10;
    AddImage(panel, "Inside", Color(1, 0, 0))->rectTransform()->Stretch();
    AddImage(outer->gameObject(), "After", Color(0, 1, 0));

    EXPECT_EQ(DrawnColours(renderer), (std::vector<Color>{Color(1, 0, 0), Color(0, 1, 0)}));
    EXPECT_EQ(RectOf(panel)->size(), Vector2(200, 100)) << "laid out by its parent, not fitted to the screen";
    // The outer scale of 1.5 applies once: 200 * 1.5 = 300.
    EXPECT_NEAR(renderer.draws[0].draw.dest.width, 300, 1e-3f);
}

TEST_F(CanvasTest, TheFramesDrawingStageDrawsThroughTheCurrentRenderer) {
    RecordingRenderer renderer(720, 1280);
    Canvas* canvas = MakeCanvas("Canvas");
    AddImage(canvas->gameObject(), "Panel", Color::White());
    Step();
    EXPECT_TRUE(renderer.draws.empty()) << "nothing draws without a renderer";
    SetCurrentRenderer(&renderer);
    Step(2);
    SetCurrentRenderer(nullptr);
    // One image in each of the two frames; the earlier frame without a renderer added nothing and
    // was not caught up later.
    EXPECT_EQ(renderer.draws.size(), 2u);
}

TEST_F(CanvasTest, ACameraCanvasStandsBehindTheWorldAndAnOverlayOverIt) {
    // The world's drawing first, as the composition root makes it: the camera canvas then draws under it.
    CameraSystem::Of(engine());
    // Real pixels are needed here, since the test is about which layer ends up on top, and the
    // world's sprites and the canvases reach the screen by different systems.
    OffscreenRenderer screen(200, 400);
    SetCurrentRenderer(&screen);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>()->orthographicSize = 4;  // 50 pixels a unit, the origin in the middle
    auto* square = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    square->sprite = rendertest::PaintedSprite(100, 100, [](int, int) { return Color32{255, 0, 0, 255}; });

    Canvas* behind = MakeCanvas("Behind", {200, 400});
    behind->renderMode = RenderMode::ScreenSpaceCamera;
    behind->sortingOrder = 10;  // its order ranks it among the camera canvases only
    AddImage(behind->gameObject(), "Sky", Color(0, 1, 0))->rectTransform()->Stretch();
    Canvas* over = MakeCanvas("Over", {200, 400});
    AddImage(over->gameObject(), "Badge", Color(0, 0, 1))->rectTransform()->Place({0, 1}, {40, 40});

    Step();
    // Read while the frame is still in the renderer, before it is unset.
    const PixelImage shot = screen.ReadPixels();
    SetCurrentRenderer(nullptr);
    EXPECT_EQ(shot.At(100, 200), (Color32{255, 0, 0, 255})) << "the world draws over the camera canvas";
    // This point is 50 pixels right of the centre and 100 below it, clear of the red square, so
    // the stretched Sky image shows.
    EXPECT_EQ(shot.At(150, 300), (Color32{0, 255, 0, 255})) << "the camera canvas covers the camera's background";
    // Rows count from the top, so (10, 10) falls in the 40 x 40 badge at the top left.
    EXPECT_EQ(shot.At(10, 10), (Color32{0, 0, 255, 255})) << "the overlay draws over everything";
}

}  // namespace
