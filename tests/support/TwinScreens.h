#pragma once
// Two screens told the same frames: `kept`, which draws as the game's screens do (only what changed since the
// last frame, nothing when nothing did), and `whole`, an off-screen screen that draws every frame whole. What
// the first shows must be, to the last bit, what the second shows. `kept` is an off-screen screen of the given
// size, or the renderer the test hands over (a window); `whole` follows its size.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"

class TwinScreens final : public engine::Renderer {
public:
    TwinScreens(int width, int height) : own(std::make_unique<engine::OffscreenRenderer>(width, height)), kept(*own) {}
    explicit TwinScreens(engine::Renderer& shown) : kept(shown) {}

    int width() const override { return kept.width(); }
    int height() const override { return kept.height(); }
    void Clear(engine::Color color) override {
        kept.Clear(color);
        if (!whole || whole->width() != kept.width() || whole->height() != kept.height())
            whole = std::make_unique<engine::OffscreenRenderer>(kept.width(), kept.height());
        whole->Clear(color);
        whole->RedrawWhole();
    }
    void DrawSprite(const engine::Sprite& sprite, const engine::SpriteDraw& draw) override {
        kept.DrawSprite(sprite, draw);
        if (whole) whole->DrawSprite(sprite, draw);
    }
    void FillRect(engine::Rect dest, engine::Color color) override {
        kept.FillRect(dest, color);
        if (whole) whole->FillRect(dest, color);
    }
    void PushClip(engine::Rect rect) override {
        kept.PushClip(rect);
        if (whole) whole->PushClip(rect);
    }
    void PopClip() override {
        kept.PopClip();
        if (whole) whole->PopClip();
    }
    void Present() override {
        kept.Present();
        if (whole) whole->Present();
    }
    engine::PixelImage ReadPixels() override { return kept.ReadPixels(); }
    void RedrawWhole() override { kept.RedrawWhole(); }
    const engine::FrameReport& lastFrame() const override { return kept.lastFrame(); }
    int presentCount() const override { return kept.presentCount(); }

    // Whether the kept screen shows what drawing the frame whole gives, to the last bit.
    ::testing::AssertionResult Agree() {
        const engine::PixelImage shown = kept.ReadPixels();
        if (!whole) return ::testing::AssertionFailure() << "no frame was told";
        const engine::PixelImage expected = whole->ReadPixels();
        if (shown.width != expected.width || shown.height != expected.height)
            return ::testing::AssertionFailure() << "the screens differ in size";
        if (std::memcmp(shown.rgba.data(), expected.rgba.data(), shown.rgba.size()) == 0)
            return ::testing::AssertionSuccess();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (!(shown.At(x, y) == expected.At(x, y))) {
                    const engine::Color32 a = shown.At(x, y), b = expected.At(x, y);
                    return ::testing::AssertionFailure()
                           << "first difference at " << x << "," << y << ": (" << int(a.r) << "," << int(a.g) << ","
                           << int(a.b) << "," << int(a.a) << ") where the whole drawing has (" << int(b.r) << ","
                           << int(b.g) << "," << int(b.b) << "," << int(b.a) << ")";
                }
        return ::testing::AssertionSuccess();
    }

private:
    std::unique_ptr<engine::OffscreenRenderer> own;
    engine::Renderer& kept;
    std::unique_ptr<engine::OffscreenRenderer> whole;
};
