#pragma once
// The interface tests' fixture: a fresh engine with RectTransforms installed, and a renderer that records
// what the canvases ask it to draw instead of drawing it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

struct RecordedDraw {
    const engine::Sprite* sprite = nullptr;
    engine::SpriteDraw draw;
};

class RecordingRenderer final : public engine::Renderer {
public:
    RecordingRenderer(int w, int h) : w(w), h(h) {}
    int width() const override { return w; }
    int height() const override { return h; }
    void Clear(engine::Color) override {}
    void DrawSprite(const engine::Sprite& sprite, const engine::SpriteDraw& draw) override { draws.push_back({&sprite, draw}); }
    void FillRect(engine::Rect, engine::Color) override {}
    void PushClip(engine::Rect) override {}
    void PopClip() override {}
    void Present() override {}
    engine::PixelImage ReadPixels() override { return engine::PixelImage(w, h); }

    std::vector<RecordedDraw> draws;

private:
    int w, h;
};

class UiTest : public EngineTest {
protected:
    UiTest();

    // A root object with a canvas over a screen of the given size.
    engine::Canvas* MakeCanvas(const std::string& name, engine::Vector2 screen = {720, 1280});
    // An interface object under `parent`.
    static engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent);
    static engine::RectTransform* RectOf(engine::GameObject* object);
};
