#pragma once
// The lucky spin popup: the wheel of eight segments, turning until the player stops it; the segment it stops
// on is drawn when the popup opens, before the wheel turns, and the wheel is set so that it comes to rest
// with that segment under the pointer. While the wheel waits, the time left and the video that cuts it
// show instead of the stop button; once stopped, the reward view shows the prize with the video that pays it
// once more.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/GlobalDefine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LuckySpinSetter final : public engine::Component {
public:
    // The draws 1 to 100 that land on each segment, in draw order: a draw up to `lastDraw` (and above the
    // row before) lands on `segment`.
    struct Chance {
        int lastDraw;
        int segment;
    };
    static constexpr std::array<Chance, GlobalDefine::RULLETBONUS_COUNT> kChances{{
        {28, 5},   // one laser, 28 %
        {45, 3},   // one lightning, 17 %
        {54, 1},   // one bomb, 9 %
        {60, 7},   // one rainbow, 6 %
        {77, 6},   // 3 coins, 17 %
        {86, 0},   // 15 coins, 9 %
        {93, 4},   // 5 coins, 7 %
        {100, 2},  // 10 coins, 7 %
    }};
    static constexpr float kSegmentDegrees = 360.f / GlobalDefine::RULLETBONUS_COUNT;

    int spinResult = 0;  // the segment paid, 0 to 7
    int timeCount = 0;   // the countdown as last shown
    engine::Ref<engine::GameObject> rotaterObject;  // turned so that the wheel rests on the drawn segment
    std::array<engine::Ref<engine::GameObject>, 2> stopButton;  // [0] stop, [1] stopping
    engine::Ref<engine::GameObject> waitObject;
    engine::Ref<engine::GameObject> remainTimeObject;
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::GameObject> rewardObject;
    std::array<engine::Ref<engine::GameObject>, 2> rewardButton;  // [0] the video that pays again, [1] paid again
    std::array<engine::Ref<engine::GameObject>, GlobalDefine::RULLETBONUS_COUNT> rewardItems;  // one per segment
    engine::WaitRealSeconds oneSecond{1};

    // The segment a draw from 1 to 100 lands on.
    static int SegmentFor(int draw);

    void Awake() override;
    void Start() override;

    // The stop buttons, the wait and the time left from the countdown.
    void RefreshTime();
    bool RewardShown() const;
    // The video offer of the reward view is up (the prize not paid again yet).
    bool AgainOffered() const;
    void ShowPaidAgain();

    void OnButton_LuckySpin_Stop();
};
