#include <gtest/gtest.h>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Records the clip in force at each draw, in the renderer's top-left pixels.
class ClipRecorder final : public Renderer {
public:
    int width() const override { return 720; }
    int height() const override { return 1280; }
    void Clear(Color) override {}
    void DrawSprite(const Sprite&, const SpriteDraw&) override { clipAtDraw.push_back(clips.empty() ? Rect{} : clips.back()); }
    void FillRect(Rect, Color) override {}
    void PushClip(Rect r) override { clips.push_back(r); }
    void PopClip() override { clips.pop_back(); }
    void Present() override {}
    PixelImage ReadPixels() override { return PixelImage(1, 1); }

    std::vector<Rect> clips;
    std::vector<Rect> clipAtDraw;
};

class RectMaskTest : public UiTest {};

TEST_F(RectMaskTest, WhatLiesBelowAMaskIsDrawnInsideItsRectangleOnly) {
    GameObject* root = MakeCanvas("Canvas")->gameObject();
    GameObject* view = MakeRect("view", root);
    RectOf(view)->Place({0.5f, 0.5f}, {400, 200}, {0, 100});  // screen x 160..560, y (up) 640..840
    view->AddComponent<RectMask>();
    MakeRect("row", view)->AddComponent<Image>();
    MakeRect("outside", root)->AddComponent<Image>();

    ClipRecorder renderer;
    CanvasSystem::Of(engine()).DrawAll(renderer);
    ASSERT_EQ(renderer.clipAtDraw.size(), 2u);
    // Rows run from the top on the renderer: y 1280 - 840 = 440.
    EXPECT_EQ(renderer.clipAtDraw[0], (Rect{160, 440, 400, 200}));
    EXPECT_EQ(renderer.clipAtDraw[1], Rect{});  // popped again after the masked branch
    EXPECT_TRUE(renderer.clips.empty());
}

}  // namespace
