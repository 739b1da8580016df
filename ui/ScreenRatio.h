#pragma once
// The rounding of the screen ratio tests. Every ratio, constant and rounded value of the fit is a float: a
// 16:9 screen gives exactly 1.7778f once rounded, and comparing that with a double 1.7778 (or a double ratio
// with the float constant) would put a 16:9 phone on the wrong side of its own boundary.
#include <cmath>

struct ScreenRatio final {
    ScreenRatio() = delete;

    // r rounded to four decimals, halves to the even neighbour (the default rounding mode).
    static float Round4(float ratio) { return std::nearbyint(ratio * 10000.f) / 10000.f; }

    // The screens the fit is made for, height / width: from the widest tablet, 3:4, to the narrowest
    // phone, 9:21. Outside them the board, the bars and the backgrounds no longer meet the screen's edges.
    static constexpr int kWidestTabletHeight = 4, kWidestTabletWidth = 3;
    static constexpr int kNarrowestPhoneHeight = 21, kNarrowestPhoneWidth = 9;
    // The longest side a screen may have: a 9:21 phone of 1440 x 3360 fits, and a frame stays within
    // what the renderer draws and reads back in a frame's time.
    static constexpr int kMaxSide = 4096;
    // A portrait screen of that shape and size, compared in whole numbers so that 3:4 and 9:21 themselves
    // are inside whatever the rounding.
    static bool IsPlayableScreen(int width, int height) {
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
        const long long w = width, h = height;
        return h * kWidestTabletWidth >= w * kWidestTabletHeight && h * kNarrowestPhoneWidth <= w * kNarrowestPhoneHeight;
    }
};
