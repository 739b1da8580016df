#pragma once
// The pictures of the main screen and of the level marks, painted once per run into the atlas
// "atlasMain", in the night violet and candy tones of the top bar and the popups: the capsule the coins sit
// in, the tag behind each level mark's caption, and the badges of the three hard grades (one, two and three
// studs in the colours of the level map's hard frames). The pixel-art and reward marks use the level map's
// own pictures, so a mark reads the same on the map, under the play button and in the level.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/BoardSprites.h"
#include "scenes/LevelMapPainting.h"

namespace scenes {

inline constexpr std::string_view kMainAtlas = "atlasMain";

struct MainSpriteNames final {
    MainSpriteNames() = delete;
    static constexpr std::string_view coinPlate = "Main_CoinPlate";  // the capsule behind the coin count
    static constexpr std::string_view tag = "Main_Tag";              // the capsule behind a mark's caption
    // The hard, very hard and super hard badges, by grade 1 to 3 (entry grade - 1).
    static constexpr std::string_view hard[3] = {"Main_Hard_1", "Main_Hard_2", "Main_Hard_3"};
};

// The picture of each level mark, in the shell's order: pixel art, hard, very hard, super hard, reward.
inline constexpr std::array<std::string_view, 5> kLevelMarkSprites{
    LevelMapSpriteNames::pixelMark, MainSpriteNames::hard[0], MainSpriteNames::hard[1], MainSpriteNames::hard[2],
    LevelMapSpriteNames::gift};

// Canvas units of the pictures; each is painted at twice its size.
inline constexpr float kMainDetail = 2;
inline constexpr engine::Vector2 kCoinPlateSize{206, 76};
inline constexpr engine::Vector2 kTagSize{186, 52};
inline constexpr float kHardBadgeSize = 48;

std::vector<PaintedSprite> PaintMainSprites();
// Adds the atlas (and the level map's and the popups' atlases it borrows from) to the current engine's
// registry, painted on the first call of the run.
void RegisterMainSprites();

}  // namespace scenes
