// The free coins popup's template: the coins a video pays, the video button while today's videos last (the
// note, a locked button and the time to midnight once they are used up), and the reward view with what the
// video paid: coins, and on the day's last video a booster too.
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "scenes/BonusPainting.h"
#include "scenes/BonusPopupParts.h"
#include "scenes/UiTree.h"
#include "ui/FreeCoinSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupType.h"

namespace scenes::bonus {

namespace {

constexpr int kTextFreeCoins = 4;
constexpr int kTextFreeCoinOffer = 90;  // "Watch a video to get free coins!"
constexpr int kTextUsedUp = 92;         // "You've watched all of today's videos. Come back tomorrow!"

constexpr float kPanelHeight = 660;
constexpr float kFirstButton = 48;

// What a video pays: coins; the day's last one a booster with them, by booster.
constexpr RewardRow kCoins[] = {{RewardRow::Coin, GlobalDefine::rewardFreeCoin}};
constexpr RewardRow kCoinsAndBooster[4][2] = {
    {{RewardRow::Coin, GlobalDefine::rewardFreeCoin}, {0, GlobalDefine::rewardFreeBubble}},
    {{RewardRow::Coin, GlobalDefine::rewardFreeCoin}, {1, GlobalDefine::rewardFreeBubble}},
    {{RewardRow::Coin, GlobalDefine::rewardFreeCoin}, {2, GlobalDefine::rewardFreeBubble}},
    {{RewardRow::Coin, GlobalDefine::rewardFreeCoin}, {3, GlobalDefine::rewardFreeBubble}},
};

void Offer(GameObject* panel, FreeCoinSetter& setter) {
    const Vector2 centre{0, kPanelHeight * 0.5f - 270};
    popup::Picture(PlacedChild("Shine", panel, {0.5f, 0.5f}, {kShineSize, kShineSize}, centre), BonusSpriteNames::shine);
    Prize(panel, "Prize", kCoins, centre, 120, 44);

    GameObject* video = VideoButton(panel, "VideoButton", kFirstButton);
    BindTo(video, &setter, &FreeCoinSetter::OnButton_FreeCoin);
    setter.collectButton[0] = video;
    GameObject* usedUp = popup::Stretched("UsedUp", panel);
    Note(usedUp, "Text", kFirstButton + kPopupButtonSize.y + 16, 72, kTextUsedUp, 24);
    // Pressed, it answers with the error sound: today's videos are used up.
    BindTo(LockedButton(usedUp, "LockedButton", kFirstButton, kTextWatchVideo, true, PopupSpriteNames::buttonBuy), &setter,
           &FreeCoinSetter::OnButton_FreeCoin);
    setter.collectButton[1] = usedUp;

    GameObject* remain = popup::Stretched("RemainTime", panel);
    setter.remainTimeText = Line(remain, "Text", kFirstButton + kPopupButtonSize.y + 86, 44, 30, popup::kGoldText);
    setter.remainTimeObject = remain;
}

void CoinRewardView(GameObject* panel, FreeCoinSetter& setter, const popup::Act& leave) {
    const RewardView view = AddRewardView(panel, kPanelHeight);
    setter.rewardItems[0] = Prize(view.root, "Reward_0", kCoins, view.prizeCentre, 120, 44);
    for (std::size_t booster = 0; booster < 4; ++booster)
        setter.rewardItems[booster + 1] =
            Prize(view.root, "Reward_" + std::to_string(booster + 1), kCoinsAndBooster[booster], view.prizeCentre, 104, 40);
    popup::TextButton(popup::Frame{view.root, panel->GetComponent<MiddlePopupSetter>()}, "OkButton", PopupSpriteNames::buttonGo,
                      kFirstButton, kTextOk, leave);
    setter.rewardObject = view.root;
}

}  // namespace

GameObject* BuildFreeCoin(GameObject* parent, const std::string& path) {
    RegisterBonusSprites();
    popup::Frame f = popup::PanelFrame(path, parent, kPanelHeight, kTextFreeCoins, -1);
    f.setter->popupType = PopupType::FREE_COIN;
    const popup::Act leave = [](MiddlePopupSetter& s) { s.OnButton_Main_Close(""); };
    popup::CloseButton(f, leave);
    Note(f.root, "Contents", kPanelHeight - 112, 56, kTextFreeCoinOffer, 26);
    auto* setter = f.root->AddComponent<FreeCoinSetter>();
    Offer(f.root, *setter);
    CoinRewardView(f.root, *setter, leave);
    RaiseFrame(f.root);
    FitToWidth(f.root, parent);
    return f.root;
}

}  // namespace scenes::bonus
