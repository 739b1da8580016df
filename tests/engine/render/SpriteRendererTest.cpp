/*
 * Draws coloured squares through the camera onto an off-screen picture and checks single pixels of
 * it. The fixture makes the picture the current renderer and adds a camera; a test then places
 * squares, calls Step to run a frame, and reads the result back. World y grows upwards while
 * picture rows count downwards from the top, so a square above the origin shows at a row below
 * 200.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "tests/engine/render/RenderTestKit.h"
#include "tests/support/TestEngine.h"

using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using namespace rendertest;

namespace {

// A 200 x 400 screen seen by a camera 2 units high each side: 50 pixels a unit, the origin in the middle.
class SpriteRendererTest : public EngineTest {
protected:
    SpriteRendererTest() : screen(200, 400) {
        engine::SetCurrentRenderer(&screen);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 4;
        camera->backgroundColor = Color(0, 0, 0);
    }
    // The engine holds only a pointer to the screen member, so it is cleared here, before that
    // member is destroyed.
    ~SpriteRendererTest() override { engine::SetCurrentRenderer(nullptr); }

    // A one-unit square (100 pixels at 100 pixels a unit) of one colour.
    SpriteRenderer* Square(const char* name, Color32 colour, Vector3 at, int order = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform()->localPosition = at;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = PaintedSprite(100, 100, [colour](int, int) { return colour; });
        renderer->sortingOrder = order;
        return renderer;
    }
    // Reads the whole picture back on each call, so it shows what the last Step left there.
    Color32 At(int x, int y) { return screen.ReadPixels().At(x, y); }

    engine::OffscreenRenderer screen;
    Camera* camera = nullptr;
};

TEST_F(SpriteRendererTest, WorldAndScreenPointsMapBothWays) {
    // The 400 rows cover twice the orthographic size of 4, so 400 / 8 = 50 pixels a unit.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 50);
    const Vector3 screenPoint = camera->WorldToScreenPoint({1, 2, 0});
    // From the middle (100, 200), one unit right and two up give 100 + 50 = 150 and 200 + 100 =
    // 300: screen points count y upwards, unlike At.
    EXPECT_FLOAT_EQ(screenPoint.x, 150);
    EXPECT_FLOAT_EQ(screenPoint.y, 300);
    camera->transform()->localPosition = {3, -1, -10};
    const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({1, 2, 0}));
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 2, 1e-4);
}

TEST_F(SpriteRendererTest, TheCameraClearsAndDrawsSpritesWhereTheWorldPutsThem) {
    camera->backgroundColor = Color(0, 0, 1);
    Square("Up", kRed, {0, 2, 0});  // 50 pixels square, centred 100 pixels above the middle: rows 75..125
    Step();
    EXPECT_TRUE(Near(At(100, 100), kRed));
    EXPECT_TRUE(Near(At(80, 120), kRed));
    EXPECT_TRUE(Near(At(100, 130), kBlue));
    EXPECT_TRUE(Near(At(100, 200), kBlue));
    EXPECT_TRUE(Near(At(60, 100), kBlue));
}

TEST_F(SpriteRendererTest, HigherSortingOrderDrawsOnTopAndEqualOrdersByCreation) {
    // The front square is made first, so drawing by creation alone would leave the green one on
    // top and fail.
    Square("Front", kRed, {0, 0, 0}, 5);
    Square("Back", kGreen, {0, 0, 0}, 1);
    Step();
    EXPECT_TRUE(Near(At(100, 200), kRed));

    Square("Later", kBlue, {0, 0, 0}, 5);  // same order as the red one, made later: on top
    Step();
    EXPECT_TRUE(Near(At(100, 200), kBlue));
}

TEST_F(SpriteRendererTest, ATurnInTheWorldIsCounterClockwiseOnTheScreen) {
    SpriteRenderer* square = Square("Halves", kWhite, {0, 0, 0});
    square->sprite = PaintedSprite(100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
    square->transform()->localRotation = 90;  // the red left half turns to the bottom
    Step();
    // The square covers rows 175 to 225. Row 215 is in its lower half and row 185 in its upper; a
    // clockwise turn would swap the two colours.
    EXPECT_TRUE(Near(At(100, 215), kRed));
    EXPECT_TRUE(Near(At(100, 185), kBlue));
}

TEST_F(SpriteRendererTest, ColourTintsAndDisabledOrDestroyedSpritesVanish) {
    SpriteRenderer* square = Square("Square", kWhite, {0, 0, 0});
    square->color = Color(0, 1, 0);
    Step();
    EXPECT_TRUE(Near(At(100, 200), kGreen));
    square->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(At(100, 200), kBlack));
    // Switched on again first, so that the black at the end can come only from the destruction.
    square->SetEnabled(true);
    GameObject::Destroy(square->gameObject());
    Step();
    Step();
    EXPECT_TRUE(Near(At(100, 200), kBlack));
}

TEST_F(SpriteRendererTest, ASpriteSwitchedOffAndOnAgainIsDrawnOnce) {
    // Half-transparent white over black: drawn twice it would come out lighter than mid-grey.
    SpriteRenderer* square = Square("Square", kWhite, {0, 0, 0});
    square->color = Color(1, 1, 1, 0.5f);
    for (int i = 0; i < 3; ++i) {
        square->SetEnabled(false);
        square->SetEnabled(true);
    }
    Step();
    // One drawing gives about 128; a second would add half of what is left to white, about 191,
    // far outside the 12 allowed.
    EXPECT_TRUE(Near(At(100, 200), engine::Color32{128, 128, 128, 255}, 12));
}

}  // namespace
