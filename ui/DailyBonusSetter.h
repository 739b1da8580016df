#pragma once
// The daily bonus popup: the fourteen days of the cycle with today's marked, the collect button while the
// bonus can be had (the locked one and the time left otherwise), and the reward view over it once collected,
// with the video that pays the next day twice and the OK that goes back to the days.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/GlobalDefine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyItemSetter;

class DailyBonusSetter final : public engine::Component {
public:
    int todayIndex = 0;  // the day the next collect pays
    int timeCount = 0;   // the countdown as last shown
    engine::Ref<engine::GameObject> remainTimeObject;
    engine::Ref<engine::Text> remainTimeText;
    std::array<engine::Ref<engine::GameObject>, 2> collectButton;  // [0] collect, [1] locked
    std::array<engine::Ref<DailyItemSetter>, GlobalDefine::DAILYBONUS_COUNT> dailyItemSetters;
    engine::Ref<engine::GameObject> rewardObject;
    std::array<engine::Ref<engine::GameObject>, 2> rewardButton;  // [0] the video that pays twice, [1] paid twice
    std::array<engine::Ref<engine::GameObject>, GlobalDefine::DAILYBONUS_COUNT> rewardItems;  // one per day
    engine::WaitRealSeconds oneSecond{1};

    void Awake() override;
    void Start() override;

    // The day cells from the stored day of the cycle.
    void RefreshDays();
    // The buttons and the time left from the countdown.
    void RefreshTime();
    // The reward view with only `day`'s reward in it.
    void ShowReward(int day);
    bool RewardShown() const;
    // The video offer of the reward view is up (its reward not paid yet).
    bool DoubleOffered() const;
    void ShowDoubled(bool doubled);

    void OnButton_DailyBonusGet();
    void OnButton_DailyBonusOK();
};
