/*
 * Paints small pictures pixel by pixel, wraps them as sprites, and compares colours read back from
 * a renderer with the expected ones, allowing for rounding.
 */
#pragma once
// Small helpers of the drawing tests: textures of flat colour blocks, colour checks with a tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"

namespace rendertest {

// All five are fully opaque, so a wrong alpha in the picture read back fails the comparison too.
inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};

// A picture whose every pixel is given by `paint(x, y)`.
inline std::shared_ptr<engine::Sprite> PaintedSprite(int w, int h, const std::function<engine::Color32(int, int)>& paint,
                                                     engine::SpriteBorder border = {}) {
    engine::PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, paint(x, y));
    // Point filtering keeps the borders between colour blocks sharp when a tiny picture is
    // enlarged. The pivot is the centre, which the rotation test counts on.
    return engine::Sprite::Create(engine::Texture::Create(std::move(image), engine::FilterMode::Point), {}, {0.5f, 0.5f},
                                  100.f, border);
}

inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 10) {
    // The values arrive as int, so the difference can go below zero before abs. With the default,
    // a channel that is off by 10 still passes and 11 fails.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    // One channel out of range is enough to fail. The casts in the message make the channels print
    // as numbers instead of characters.
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                             << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                             << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
