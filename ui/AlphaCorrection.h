#pragma once
// The alpha correction of the black fade: a fade that looks even on screen has to be eased when the colours
// are blended in linear light. This game draws in gamma space, so the correction of a colour leaves its
// alpha as it is; the plain form always gives the linear-light alpha.
#include "engine/core/Math.h"

class AlphaCorrection final {
public:
    // Whether the screen blends in linear light (it does not: SDL's renderers blend gamma-encoded colours).
    static constexpr bool linearColorSpace = false;

    // `color` with its alpha replaced: corrected in linear light, `alpha` itself otherwise.
    static engine::Color GetLinearAlpha(float alpha, engine::Color color);
    // 1 - GammaToLinear(1 - alpha).
    static float GetLinearAlpha(float alpha);
    // The standard sRGB decoding curve.
    static float GammaToLinear(float value);
};
