#pragma once
// The in-game heads-up display of "02.GameScene", on a screen-space canvas of its own: the top bar with the
// shots-left badge, the score and the score gauge with its three star marks (the bar's stars sit on
// them), the level's number with its marks (pixel art, hard grades, reward) and the pause button; the
// stars that fly in from the board; the combo banner; and at the bottom the four booster buttons with
// their gauges, full-gauge shine, stock counters and the bomb's pop-up. Every display object the game
// manager drives is handed to it here, and the shell gets the pause button, the level label and the marks.
#include <array>

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

class GameManager;

namespace scenes {

struct GameHudObjects {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* topBar = nullptr;
    // The slot of the shots-left count: its label is there, empty until the shooter shows its count.
    engine::GameObject* shotsSlot = nullptr;
    engine::Text* shotsLabel = nullptr;
    engine::GameObject* boosterBar = nullptr;
    std::array<engine::GameObject*, 4> boosterButtons{};  // in ItemType order
    std::array<engine::Text*, 4> boosterCounts{};         // each button's stock count, empty until shown
    engine::GameObject* pauseButton = nullptr;             // the object carrying the pause button's CleanButton
    engine::Text* levelLabel = nullptr;                    // the level's number, empty until a level loads
    engine::GameObject* summaryPanel = nullptr;
    std::array<engine::GameObject*, 5> marks{};            // as the main screen's: pixel art, hard x 3, reward
};

// The flying stars' space is this many canvas units to one of its own, so that the flight's fixed steps
// (4 a frame, landing within 6, scale 0.014 a unit) take the star from the board to the bar in a little
// under a second and shrink it smoothly from its start size.
inline constexpr float kStarFlightScale = 2.5f;

// Builds the display in `scene` and gives `gameManager` its display objects and the scene's shell
// (`UIManager`) the pause button, the level label and the level's marks. The star marks start spread along
// the gauge; the level's star scores place them.
GameHudObjects BuildGameHud(engine::Scene& scene, GameManager& gameManager);

// The violet plate of a bar across the top (`atTop`) or the bottom edge of the screen: it reaches past that
// edge, so only its inner corners are rounded.
void AddEdgeBarPlate(engine::GameObject* bar, bool atTop);

}  // namespace scenes
