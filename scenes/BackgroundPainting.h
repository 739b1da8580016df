#pragma once
// The level backgrounds behind the board: background 0 is the game scene's own (a night-blue sky), the
// others the pictures a pixel-art level seen for the first time turns to in order. Each is painted as tall
// as the title's sky (720 x 1600) so that the screen fit can scale it over any phone or tablet, dark enough
// that the bubbles stand out on it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "scenes/BoardCanvas.h"
#include "scenes/BoardSprites.h"

namespace scenes {

// Backgrounds 0 to kBackgroundCount - 1.
inline constexpr int kBackgroundCount = 5;
// Each background is an atlas of its own: a launch reads background 0 only.
inline constexpr std::string_view kBackgroundAtlases[kBackgroundCount] = {
    "atlasBackground_000", "atlasBackground_001", "atlasBackground_002", "atlasBackground_003", "atlasBackground_004"};

BoardCanvas PaintBackground(int index);
// The one picture of background `index`'s atlas.
std::vector<PaintedSprite> PaintBackgroundSprites(int index);
// Background `index` as a sprite, baked or painted the first time it is asked for in a run.
std::shared_ptr<engine::Sprite> BackgroundSprite(int index);

// Registers "Prefabs/Background/Background_Game_000" and the others with the current engine, when it has
// them not yet: each builds the picture as an interface image, centred, at its painted size.
void RegisterBackgrounds();

}  // namespace scenes
