#pragma once
// The free coins popup: up to five rewarded videos a day, each paying coins (the fifth a booster too). It
// offers the video while today's are not used up, and the time to midnight once they are; after a video the
// reward view shows what it paid.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FreeCoinSetter final : public engine::Component {
public:
    int freeCoinCount = 0;      // today's videos as last shown
    int freeCoinTimeCount = 0;  // to midnight as last shown
    engine::Ref<engine::GameObject> remainTimeObject;
    engine::Ref<engine::Text> remainTimeText;
    std::array<engine::Ref<engine::GameObject>, 2> collectButton;  // [0] the video, [1] used up for today
    engine::Ref<engine::GameObject> rewardObject;
    std::array<engine::Ref<engine::GameObject>, 5> rewardItems;  // 0 coins; 1 to 4 coins with booster 0 to 3
    engine::WaitRealSeconds oneSecond{1};

    void Awake() override;
    void Start() override;

    // The buttons and the time to midnight from today's count.
    void Refresh();
    // The reward view with reward item `item` alone.
    void ShowReward(int item);
    bool RewardShown() const;

    void OnButton_FreeCoin();
};
