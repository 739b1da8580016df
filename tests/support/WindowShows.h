/*
 * Reads the window's pixels back once and compares them with the given image, stopping at the
 * first mismatch with a message for the test.
 */
#pragma once
// Whether a window shows what its frame, drawn whole, shows: colour for colour (a window has no alpha).
#include <gtest/gtest.h>

#include "engine/render/PixelImage.h"
#include "engine/render/WindowRenderer.h"

inline ::testing::AssertionResult WindowShowsTheFrame(engine::WindowRenderer& window, const engine::PixelImage& frame) {
    const engine::PixelImage shown = window.ReadShownPixels();
    // Sizes must agree first, since the loops below index both images by the shown one's bounds.
    if (shown.width != frame.width || shown.height != frame.height)
        return ::testing::AssertionFailure() << "the window shows " << shown.width << " x " << shown.height
                                             << " pixels of a frame of " << frame.width << " x " << frame.height;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const engine::Color32 a = shown.At(x, y), b = frame.At(x, y);
            // Alpha is skipped, so (10, 20, 30, 0) matches (10, 20, 30, 255).
            if (a.r != b.r || a.g != b.g || a.b != b.b)
                return ::testing::AssertionFailure() << "the window differs from the frame at " << x << "," << y;
        }
    // Two images of 0 x 0 also end here, as equal.
    return ::testing::AssertionSuccess();
}
