#pragma once
// The rounding of the screen ratio tests. Every ratio, constant and rounded value of the fit is a float: a
// 16:9 screen gives exactly 1.7778f once rounded, and comparing that with a double 1.7778 (or a double ratio
// with the float constant) would put a 16:9 phone on the wrong side of its own boundary.
#include <cmath>

struct ScreenRatio final {
    ScreenRatio() = delete;

    // r rounded to four decimals, halves to the even neighbour (the default rounding mode).
    static float Round4(float ratio) { return std::nearbyint(ratio * 10000.f) / 10000.f; }
};
