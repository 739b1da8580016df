#pragma once
// The pictures of the main screen's level map, painted once per run into the atlas "atlasLevelMap": the
// level buttons' faces in the six colours of the ten-level groups, the grey face of a locked level, the
// frames of the hard levels, the glow of the next level, the pixel-art and gift marks and the road that
// joins a row's buttons. Faces and frames go under the names the level buttons look up.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kLevelMapAtlas = "atlasLevelMap";

struct LevelMapSpriteNames final {
    LevelMapSpriteNames() = delete;
    static constexpr std::string_view glow = "LevelMap_Glow";          // the halo of the next level
    static constexpr std::string_view pixelMark = "LevelMap_PixelMark";  // a wide pixel-art level
    static constexpr std::string_view gift = "LevelMap_Gift";          // a first-clear reward to win
    static constexpr std::string_view road = "LevelMap_Road";          // sliced band behind a row
};

// Canvas units of the pictures; each is painted at twice its size.
inline constexpr float kLevelMapDetail = 2;
inline constexpr float kLevelButtonSize = 112;  // a face
inline constexpr float kLevelFrameSize = 136;   // a difficulty frame around the face
inline constexpr float kLevelGlowSize = 176;
inline constexpr float kLevelMarkSize = 44;     // the pixel-art and gift marks
inline constexpr float kLevelRoadHeight = 36;

std::vector<PaintedSprite> PaintLevelMapSprites();
// Adds the atlas (and the interface stars the buttons show) to the current engine's registry, painted on
// the first call of the run.
void RegisterLevelMapSprites();

}  // namespace scenes
