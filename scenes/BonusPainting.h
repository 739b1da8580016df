#pragma once
// The pictures of the three timed bonuses, painted once per run into the atlas "atlasBonus" in the night
// violet, candy and gold tones of the popups: the daily bonus's day cells (a day to come, today, a day
// collected with its check), the lucky wheel of eight segments with its hub and pointer, the shine behind a
// prize, the coin pile, the padlock of a locked button, and the main screen's three round bonus buttons
// (a gift, a little wheel and a coin with a play mark) with the badge that says a bonus can be had and the
// free-coin gauge.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kBonusAtlas = "atlasBonus";

struct BonusSpriteNames final {
    BonusSpriteNames() = delete;
    static constexpr std::string_view dayCell = "Bonus_DayCell";        // a day still to come
    static constexpr std::string_view dayToday = "Bonus_DayToday";      // today's day, in gold
    static constexpr std::string_view dayDone = "Bonus_DayDone";        // the veil over a collected day
    static constexpr std::string_view check = "Bonus_Check";            // the tick on a collected day
    static constexpr std::string_view wheel = "Bonus_Wheel";            // eight segments, segment 0 at the top, clockwise
    static constexpr std::string_view wheelHub = "Bonus_WheelHub";
    static constexpr std::string_view wheelPointer = "Bonus_WheelPointer";  // points down onto the wheel
    static constexpr std::string_view shine = "Bonus_Shine";            // rays behind a prize
    static constexpr std::string_view coinPile = "Bonus_CoinPile";
    static constexpr std::string_view lock = "Bonus_Lock";
    static constexpr std::string_view buttonDaily = "Bonus_ButtonDaily";  // the main screen's bonus buttons
    static constexpr std::string_view buttonSpin = "Bonus_ButtonSpin";
    static constexpr std::string_view buttonCoins = "Bonus_ButtonCoins";
    static constexpr std::string_view badge = "Bonus_Badge";            // "a bonus is waiting"
    static constexpr std::string_view gaugeBack = "Bonus_GaugeBack";    // the free-coin gauge's groove
    static constexpr std::string_view gaugeFill = "Bonus_GaugeFill";
};

// Canvas units of the pictures; each is painted at twice its size.
inline constexpr float kBonusDetail = 2;
inline constexpr engine::Vector2 kDayCellSize{100, 128};
inline constexpr float kWheelSize = 440;
inline constexpr float kWheelHubSize = 96;
inline constexpr engine::Vector2 kWheelPointerSize{66, 88};
inline constexpr float kShineSize = 300;
inline constexpr float kCoinPileSize = 120;
inline constexpr float kLockSize = 40;
inline constexpr float kCheckSize = 56;
inline constexpr float kBonusButtonSize = 100;
inline constexpr float kBadgeSize = 36;
inline constexpr engine::Vector2 kBonusGaugeSize{84, 18};

// The colour of each wheel segment, by segment.
engine::Color WheelSegmentColor(int segment);

std::vector<PaintedSprite> PaintBonusSprites();
// Adds the atlas (and the popups' atlas it is shown with) to the current engine's registry.
void RegisterBonusSprites();

}  // namespace scenes
