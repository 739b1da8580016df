#pragma once
// The level reward popup, which shows what the first clear of a level paid and offers it once more for a
// rewarded video, and the rating popup of the main screen: the question with its stars, the buttons, and
// the thanks it turns into once the player goes to rate.
class PopupList;

namespace scenes {

struct RewardPopupNames final {
    RewardPopupNames() = delete;
    static constexpr const char* gameReward = "GameReward";
    static constexpr const char* rateUs = "RateUs";
};

// Registers both templates under the register's path formats (painting their pictures on the first call
// of the run) and gives the register their names.
void RegisterRewardPopups(PopupList& popups);

}  // namespace scenes
