#pragma once
// The pictures of the special-bubble tutorials: every base kind and overlay kind of the board, shown as
// the board shows it (the bubble with its overlay, a counter with its number) over its shadow, painted
// once per run into the atlas "atlasTutorial" under the names the tutorial popup loads,
// "Prefabs/Tutorial/Images/Bubble_{category}_{kind:00}".
#include <string>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kTutorialAtlas = "atlasTutorial";
inline constexpr int kTutorialBaseCategory = 0;
inline constexpr int kTutorialOverlayCategory = 1;

// The name a tutorial popup loads for a category (0 base, 1 overlay) and kind.
std::string TutorialBubbleSpriteName(int category, int kind);
// The tile of one kind: a base kind (category 0, 0 to 4) or an overlay kind (category 1, 0 to 29).
BoardCanvas PaintTutorialBubble(int category, int kind);
// One picture for every base kind and every overlay kind.
std::vector<PaintedSprite> PaintTutorialSprites();
// Adds the atlas to the current engine's registry, painting it on the first call of the run.
void RegisterTutorialSprites();

}  // namespace scenes
