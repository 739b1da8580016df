// The lucky spin popup's template: the wheel with a prize on each of its eight segments, the pointer over
// it, the stop button (or, while the wheel waits, the time left and the video that cuts it), and the reward
// view with the video that pays the prize once more.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "scenes/BonusPainting.h"
#include "scenes/BonusPopupParts.h"
#include "scenes/BonusPopups.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LuckySpinSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"
#include "ui/SpinnerControl.h"

namespace scenes::bonus {

namespace {

constexpr int kTextLuckySpin = 2;
constexpr int kTextSpinOffer = 84;   // "Spin the wheel to win coins and boosters!"
constexpr int kTextStop = 85;
constexpr int kTextStopping = 86;
constexpr int kTextSkipOffer = 88;   // "Watch a video to cut the wait by 6 hours!"
constexpr int kTextAgainOffer = 89;  // "Watch a video to win it again!"

constexpr float kPanelHeight = 830;
constexpr float kFirstButton = 48;
constexpr float kWheelTop = 132;          // below the panel's top edge
constexpr float kPrizeRadius = 128;       // from the wheel's centre to a segment's prize
constexpr float kSpinSeconds = 0.9f;      // one turn at full speed
constexpr float kStoppingSeconds = 3.2f;  // three turns slowing to rest
constexpr int kStoppingTurns = 3;

using popup::Caption;
using popup::Picture;

// Full speed down to rest: the angle eases out over the slowing's three turns.
engine::KeyframeTrack SlowingTrack() {
    engine::KeyframeTrack track{"Wheel", engine::AnimProperty::Rotation, {}};
    constexpr int kKeys = 24;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        const float eased = 1 - std::pow(1 - t, 3.f);
        track.keys.push_back({t, {-360.f * kStoppingTurns * eased}});
    }
    return track;
}

// The wheel turns clockwise under its pointer until the player stops it, then slows from a whole turn and
// rests; the rotater beneath it holds the turn that puts the drawn segment under the pointer.
void AnimateWheel(GameObject* rotater) {
    auto* animator = rotater->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::AnimatorState& spin = animator->AddState("Spin", kSpinSeconds, true);
    spin.tracks.push_back({"Wheel", engine::AnimProperty::Rotation, {{0, {0}}, {1, {-360}}}});
    engine::AnimatorState& slowing = animator->AddState("Stopping", kStoppingSeconds);
    slowing.tracks.push_back(SlowingTrack());
    animator->AddTransition(engine::AnimatorTransition::OnBool("Spin", "Stopping", "Stop", true));
    auto* control = rotater->AddComponent<SpinnerControl>();
    control->spinnerAnimator = animator;
    engine::Ref<SpinnerControl> owner = control;
    animator->AddEvent("Spin", 1, [owner] {
        if (SpinnerControl* c = owner.Get()) c->StopStart();
    });
    animator->AddEvent("Stopping", 1, [owner] {
        if (SpinnerControl* c = owner.Get()) c->StopEnd();
    });
}

void Wheel(GameObject* panel, LuckySpinSetter& setter) {
    GameObject* area = PlacedChild("WheelArea", panel, {0.5f, 1}, {kWheelSize, kWheelSize}, {0, -kWheelTop});
    GameObject* rotater = PlacedChild("Rotater", area, {0.5f, 0.5f}, {kWheelSize, kWheelSize});
    GameObject* wheel = PlacedChild("Wheel", rotater, {0.5f, 0.5f}, {kWheelSize, kWheelSize});
    Picture(wheel, BonusSpriteNames::wheel);
    const RewardTable segments = GlobalDefine::presentListRulletBonus;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Segment i sits 45 degrees times i clockwise from the top; its prize reads from the rim inwards.
        const float turn = -LuckySpinSetter::kSegmentDegrees * static_cast<float>(i);
        const float radians = (90.f + turn) * std::numbers::pi_v<float> / 180.f;
        const Vector2 at{kPrizeRadius * std::cos(radians), kPrizeRadius * std::sin(radians)};
        GameObject* prize = Prize(wheel, "Segment_" + std::to_string(i), segments.subspan(i, 1), at, 62, 26);
        prize->transform()->localRotation = turn;
    }
    AnimateWheel(rotater);
    Picture(PlacedChild("Hub", area, {0.5f, 0.5f}, {kWheelHubSize, kWheelHubSize}), BonusSpriteNames::wheelHub);
    Picture(PlacedChild("Pointer", area, {0.5f, 1}, kWheelPointerSize, {0, 22}), BonusSpriteNames::wheelPointer);
    setter.rotaterObject = rotater;
}

void StopButtons(GameObject* panel, LuckySpinSetter& setter) {
    GameObject* stop = popup::ButtonFace("StopButton", panel, PopupSpriteNames::buttonGo, kFirstButton);
    Caption(PlacedChild("Label", stop, {0.5f, 0.5f}, {270, 60}, {0, 4}), kTextStop, 38);
    BindTo(stop, &setter, &LuckySpinSetter::OnButton_LuckySpin_Stop);
    setter.stopButton[0] = stop;
    setter.stopButton[1] = LockedButton(panel, "StoppingButton", kFirstButton, kTextStopping, false, PopupSpriteNames::buttonGo);

    GameObject* wait = popup::Stretched("Wait", panel);
    // Room for two lines: the offer runs long in some languages.
    Note(wait, "Text", kFirstButton + kPopupButtonSize.y + 18, 50, kTextSkipOffer, 24);
    SlotVideoButton(wait, "VideoButton", kFirstButton, RewardVideo::luckySpinSkip);
    setter.waitObject = wait;

    GameObject* remain = popup::Stretched("RemainTime", panel);
    setter.remainTimeText = Line(remain, "Text", kFirstButton + kPopupButtonSize.y + 68, 44, 30, popup::kGoldText);
    setter.remainTimeObject = remain;
}

void SpinRewardView(GameObject* panel, LuckySpinSetter& setter, const popup::Act& leave) {
    const RewardView view = AddRewardView(panel, kPanelHeight);
    const RewardTable segments = GlobalDefine::presentListRulletBonus;
    for (std::size_t i = 0; i < segments.size(); ++i)
        setter.rewardItems[i] = Prize(view.root, "Reward_" + std::to_string(i), segments.subspan(i, 1), view.prizeCentre, 120, 44);
    const VideoOffer again = AddVideoOffer(view, kTextAgainOffer, RewardVideo::luckySpinAgain);
    setter.rewardButton[0] = again.offer;
    setter.rewardButton[1] = again.paid;
    popup::TextButton(popup::Frame{view.root, panel->GetComponent<MiddlePopupSetter>()}, "OkButton", PopupSpriteNames::buttonGo,
                      kFirstButton, kTextOk, leave);
    setter.rewardObject = view.root;
}

}  // namespace

GameObject* BuildLuckySpin(GameObject* parent, const std::string& path) {
    RegisterBonusSprites();
    popup::Frame f = popup::PanelFrame(path, parent, kPanelHeight, kTextLuckySpin, -1);
    f.setter->popupType = PopupType::LUCKY_SPIN;
    // Every way out is the wheel's close, which waits while the wheel slows to its prize.
    const popup::Act leave = popup::Call(&MiddlePopupSetter::OnButton_Main_LuckySpin_Close);
    popup::CloseButton(f, leave);
    Note(f.root, "Contents", kPanelHeight - 112, 56, kTextSpinOffer, 26);
    auto* setter = f.root->AddComponent<LuckySpinSetter>();
    Wheel(f.root, *setter);
    StopButtons(f.root, *setter);
    SpinRewardView(f.root, *setter, leave);
    RaiseFrame(f.root);
    FitToWidth(f.root, parent);
    return f.root;
}

}  // namespace scenes::bonus
