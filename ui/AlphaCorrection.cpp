/*
 * Computes a fade's alpha by decoding what shows through it, 1 - alpha: 0.5 gives about 0.786,
 * while 0 and 1 stay put.
 */
#include "ui/AlphaCorrection.h"

#include <cmath>

float AlphaCorrection::GammaToLinear(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float AlphaCorrection::GetLinearAlpha(float alpha) { return 1 - GammaToLinear(1 - alpha); }

engine::Color AlphaCorrection::GetLinearAlpha(float alpha, engine::Color color) {
    color.a = linearColorSpace ? GetLinearAlpha(alpha) : alpha;
    return color;
}
