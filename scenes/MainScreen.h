#pragma once
// The main screen, "main", over the level map: the top bar with the coins in their coin button and the
// four booster stocks, under it the day's goals and the event buttons, the level map between the bars, and
// at the bottom (above the footer's tabs, see MainTabs.h) the play button, which starts the
// next level to play, with that level's marks over it (pixel art, hard, very hard, super hard, reward). Once
// every level is cleared a coming-soon sign stands in the play button's place. Each time the screen is
// shown the map scrolls to the next level, and on a tablet the map keeps its width in the middle. The three
// timed bonuses' buttons stand over the map's left side.
#include <array>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CoinButtonSetter;
class GameManager;
class UIManager;

namespace scenes {

struct MainScreenObjects {
    engine::GameObject* homeTab = nullptr;  // the home tab's screen: the level map and the play button
    engine::GameObject* topBar = nullptr;
    CoinButtonSetter* coinButton = nullptr;
    std::array<engine::Text*, 4> boosterCounts{};  // by booster, "+" when the stock is empty
    engine::GameObject* mapArea = nullptr;         // the clipped part of the screen the level map shows in
    engine::GameObject* levelMap = nullptr;
    engine::GameObject* bottomBar = nullptr;
    engine::GameObject* playButton = nullptr;      // the object carrying the play button's CleanButton
    engine::Text* playButtonText = nullptr;
    engine::GameObject* comingSoon = nullptr;
    std::array<engine::GameObject*, 5> marks{};     // [0] pixel art, [1] hard, [2] very hard, [3] super hard, [4] reward
};

inline constexpr float kMainTopBarHeight = 132;
inline constexpr float kMainBottomBarHeight = 204;

// Builds the screen under `mainCanvas` (the main window) and hands the shell its labels, the play button,
// the coming-soon sign and the marks; the coin button becomes the popup register's top-bar coin button and
// the one the coin changes refresh. Call it once the popup register stands in the scene.
MainScreenObjects BuildMainScreen(engine::GameObject* mainCanvas, UIManager& ui, GameManager& game);

}  // namespace scenes
