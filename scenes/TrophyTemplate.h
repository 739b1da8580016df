#pragma once
// The month trophy of the trophy shelf, "Prefabs/Trophy/Trophy": a cup turning slowly on its stand, its
// outline dim and its colour rising from the foot as the month's days are cleared; and the twelve month
// cups, "Prefabs/Trophy/Images/1" to "12", one tone per month, painted once per run.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kTrophyAtlas = "atlasTrophy";
inline constexpr float kTrophySize = 150;

std::vector<PaintedSprite> PaintTrophySprites();
// Adds the month cups to the current engine's registry and registers the trophy template.
void RegisterTrophyTemplate();

}  // namespace scenes
