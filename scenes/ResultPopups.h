#pragma once
// The full-screen result popups as templates, registered under the paths the popup register opens them by.
#include <string_view>

class GameThemes;

namespace scenes {

// The template name of the clear popup: the popup register's fullscreen_Clear.
inline constexpr std::string_view kClearPopupName = "Clear";

// Registers the clear popup's template at "Prefabs/Popup/Main/Fullscreen.Clear" and paints its pictures.
void RegisterResultPopups();

// The clear popup's colours for each kind of level (scene data of the game scene's themes).
void SetClearPopupThemes(GameThemes& themes);

}  // namespace scenes
