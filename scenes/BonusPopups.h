#pragma once
// The main screen's three timed-bonus popups: the daily bonus with its fourteen days, the lucky spin with
// its wheel, and the free coins; registered under the register's main-screen path format. And the door to
// the rewarded videos, which the game scene points at the engine's stand-in video.
class PopupList;

namespace scenes {

struct BonusPopupNames final {
    BonusPopupNames() = delete;
    static constexpr const char* dailyBonus = "DailyBonus";
    static constexpr const char* luckySpin = "LuckySpin";
    static constexpr const char* freeCoin = "FreeCoin";
};

// Registers the three templates (painting their pictures on the first call of the run) and gives the
// register their names.
void RegisterBonusPopups(PopupList& popups);

}  // namespace scenes
