#pragma once
// The night-violet tones every painted plate of the interface shares, so the top bar, the popups, the main
// screen and the hints read as one set.
#include "engine/core/Math.h"

namespace scenes::palette {

inline constexpr engine::Color kPlum = engine::Color::FromRGBA8(58, 34, 104);
inline constexpr engine::Color kPlumDeep = engine::Color::FromRGBA8(30, 18, 62);
inline constexpr engine::Color kRim = engine::Color::FromRGBA8(255, 190, 230);
// The candy tones of the buttons, ribbons and badges on them.
inline constexpr engine::Color kCandy = engine::Color::FromRGBA8(255, 96, 160);
inline constexpr engine::Color kGold = engine::Color::FromRGBA8(255, 208, 64);
inline constexpr engine::Color kMint = engine::Color::FromRGBA8(72, 200, 120);

}  // namespace scenes::palette
