#pragma once
// The one place where the game scene's seams meet what stands in the scene. Most of the game's parts reach
// each other directly; a seam is left only where a call waits for a part of the game that is not built yet,
// or where a second target exists (the developer start skips the start banner).
#include <string>
#include <vector>

namespace scenes {

struct GameSceneObjects;

// Fills the scene's seams whose targets stand in it, then logs the names of those still unfilled.
void WireGameScene(const GameSceneObjects& objects);

// The seams of the objects alive now that nothing fills, by name ("GameManager.levelHooks.x").
std::vector<std::string> UnfilledSeams();

}  // namespace scenes
