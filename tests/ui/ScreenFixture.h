#pragma once
// A fresh engine drawing on a screen of the size the test chooses, 0 by 0 for a minimised window. The
// screen draws nothing; the fit only reads its size.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"

class SizedScreen final : public engine::Renderer {
public:
    int width() const override { return w; }
    int height() const override { return h; }
    void Clear(engine::Color) override {}
    void DrawSprite(const engine::Sprite&, const engine::SpriteDraw&) override {}
    void FillRect(engine::Rect, engine::Color) override {}
    void PushClip(engine::Rect) override {}
    void PopClip() override {}
    void Present() override {}
    engine::PixelImage ReadPixels() override { return engine::PixelImage(1, 1); }

    int w = 720;
    int h = 1280;
};

class ScreenTest : public EngineTest {
protected:
    ScreenTest() {
        engine::Ui::Install();
        engine::SetCurrentRenderer(&screen);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SetCurrentRenderer(nullptr);
    }
    void SetScreen(int width, int height) {
        screen.w = width;
        screen.h = height;
    }
    static engine::RectTransform* RectOf(engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->transform());
    }

    SizedScreen screen;
};
