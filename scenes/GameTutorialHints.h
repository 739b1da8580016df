#pragma once
// The in-game hints of a new player, on the level's display canvas, all hidden until the game shows them:
// the note of each of the first three levels (how to aim and shoot, how matches pop, how the swap works),
// above the shooter and under the board; for each booster a bobbing hand over its button and the note
// that it is free in its tutorial level; and for each booster the note shown on its first selections.
// The game manager gets the level notes, hands and free notes, the shooter its booster notes.
#include <array>

namespace engine {
class GameObject;
}  // namespace engine

class BubbleShooter;
class GameManager;

namespace scenes {

struct GameHudObjects;

struct TutorialHintObjects {
    std::array<engine::GameObject*, 3> levelBoxes{};     // levels 1 to 3
    std::array<engine::GameObject*, 4> hands{};          // by ItemType, each on its booster button
    std::array<engine::GameObject*, 4> freeNotes{};      // by ItemType
    std::array<engine::GameObject*, 4> boosterHints{};   // by ItemType
};

// Builds the hints on the display `hud` and hands them to `game` and, when there is one, `shooter`.
TutorialHintObjects BuildTutorialHints(const GameHudObjects& hud, GameManager& game, BubbleShooter* shooter);

}  // namespace scenes
