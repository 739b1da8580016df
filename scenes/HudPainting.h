#pragma once
// The pictures of the in-game heads-up display, painted once per run into the atlas "atlasHud": the top
// bar's plate, the score gauge, the stars (lit, unlit and the big one that flies in), the shots badge, the
// booster slots with their gauge rings and full glow, the combo banner, the bomb's pop-up and the pause
// button (the popups' round candy button, as their close button is). The stars go
// under the names the game looks up ("UI_Star_Small", "UI_Star_Small_Off").
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kHudAtlas = "atlasHud";

struct HudSpriteNames final {
    HudSpriteNames() = delete;
    static constexpr std::string_view topBar = "Hud_TopBar";            // sliced plate of the top bar
    static constexpr std::string_view gaugeBack = "Hud_GaugeBack";      // the score gauge's groove
    static constexpr std::string_view gaugeFill = "Hud_GaugeFill";      // its candy fill
    static constexpr std::string_view starFly = "Hud_StarFly";          // the glowing star of the fly-in
    static constexpr std::string_view shotsBadge = "Hud_ShotsBadge";    // the round shots-left badge
    static constexpr std::string_view boosterSlot = "Hud_BoosterSlot";  // a booster's round button
    static constexpr std::string_view gaugeRing = "Hud_GaugeRing";      // a booster's gauge around it
    static constexpr std::string_view fullGlow = "Hud_FullGlow";        // the shine of a full gauge
    static constexpr std::string_view countBadge = "Hud_CountBadge";    // the stock count's dot
    static constexpr std::string_view comboBanner = "Hud_ComboBanner";  // the ribbon behind the combo count
    static constexpr std::string_view popUp = "Hud_PopUp";              // the speech bubble over the bomb
    static constexpr std::string_view pause = "Hud_Pause";              // the round pause button
};

// Sizes in canvas units of the pictures drawn at a fixed size; each is painted at twice its size.
inline constexpr float kHudDetail = 2;
inline constexpr engine::Vector2 kScoreGaugeSize{420, 30};
inline constexpr float kPauseButtonSize = 72;

// Every picture of the atlas, painted now (no engine needed).
std::vector<PaintedSprite> PaintHudSprites();
// Adds the atlas to the current engine's registry (painted on the first call of the run).
void RegisterHudSprites();

}  // namespace scenes
