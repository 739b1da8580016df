#pragma once
// The main screen's level map: a scroll list over the whole of its parent, rows of five level buttons
// joined by a road, built from the row template "Prefabs/LevelMap/ScrollCell".
#include <string_view>

namespace engine { class GameObject; }

namespace scenes {

inline constexpr std::string_view kLevelMapRowTemplate = "Prefabs/LevelMap/ScrollCell";
inline constexpr int kLevelButtonsPerRow = 5;
inline constexpr float kLevelMapRowHeight = 156;

// Builds the list under `parent` (the main window) and returns its object. The rows are made the first
// time the list is shown.
engine::GameObject* BuildLevelMap(engine::GameObject* parent);

}  // namespace scenes
