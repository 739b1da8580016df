#include "scenes/RewardPopups.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/RewardPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

// Text indexes of the string table.
constexpr int kTextOk = 30;
constexpr int kTextCollect = 40;
constexpr int kTextLater = 41;
constexpr int kTextLevelReward = 56;
constexpr int kTextRewardEarned = 57;
constexpr int kTextRewardAgain = 58;
constexpr int kTextRateUs = 61;
constexpr int kTextRateAsk = 62;
constexpr int kTextRateNow = 63;
constexpr int kTextThanks = 64;
constexpr int kTextDoubleReward = 82;
constexpr int kTextWatchVideo = 91;

constexpr float kRewardPanelHeight = 780;
constexpr float kRatePanelHeight = 620;
constexpr float kFirstButton = 48;  // the lowest button's bottom edge above the panel's
constexpr int kRatingStars = 5;

using popup::Frame;

void RegisterPictures() {
    RegisterPopupSprites();
    RegisterResultSprites();
    RegisterRewardSprites();
}

// A part the controller shows or hides: a layer over the whole panel, listed in the controller's parts.
GameObject* Part(const Frame& f, const std::string& name) {
    GameObject* part = popup::Stretched(name, f.root);
    f.setter->subItem.emplace_back(part);
    return part;
}

// Smaller words on a button whose caption runs long in some languages.
void CaptionSize(CleanButton* button, int fontSize) {
    if (GameObject* label = button->gameObject()->Find("Label")) label->GetComponent<engine::Text>()->fontSize = fontSize;
}

// A wrapped body text at `top` below the panel's top edge.
void BodyText(GameObject* parent, float top, float height, int textIndex, int fontSize) {
    popup::Caption(PlacedChild("Text", parent, {0.5f, 1}, {520, height}, {0, -top}), textIndex, fontSize, popup::kBody)->wrap = true;
}

// ---- The level reward ----

// The dish with the reward in it: one picture per reward kind (the boosters by ItemType, then coins), of
// which the controller shows the one paid, and the count under it.
void RewardDish(const Frame& f) {
    GameObject* dish = popup::Slot(f.root, "Reward", {0, 0});
    RectOf(dish)->Place({0.5f, 1}, {170, 170}, {0, -205});
    for (int booster = 0; booster < 4; ++booster) {
        GameObject* icon = PlacedChild("Booster_" + std::to_string(booster), dish, {0.5f, 0.5f}, {124, 124});
        auto* image = icon->AddComponent<engine::Image>();
        image->sprite = popup::BoosterIcon(booster);
        image->raycastTarget = false;
        f.setter->subItem.emplace_back(icon);
    }
    GameObject* coins = PlacedChild("Coins", dish, {0.5f, 0.5f}, {112, 112});
    popup::Picture(coins, PopupSpriteNames::coin);
    f.setter->subItem.emplace_back(coins);
    f.setter->subCountText =
        AddLabel(PlacedChild("Count", f.root, {0.5f, 1}, {300, 64}, {0, -374}), 52, engine::TextAlign::MiddleCenter, popup::kGoldText, true);
}

// The offer of the same reward once more for a rewarded video: a gold button with the film badge.
void VideoOffer(const Frame& f) {
    GameObject* offer = Part(f, "VideoOffer");
    const float buttonY = kFirstButton + popup::kButtonGap;
    GameObject* text = PlacedChild("Text", offer, {0.5f, 0}, {540, 76}, {0, buttonY + kPopupButtonSize.y + 14});
    popup::Caption(text, kTextRewardAgain, 26, popup::kBody)->wrap = true;
    GameObject* button = popup::ButtonFace("VideoButton", offer, PopupSpriteNames::buttonBuy, buttonY);
    popup::Caption(PlacedChild("Label", button, {0.5f, 0.5f}, {270, 60}, {0, 4}), kTextWatchVideo, 30);
    // The badge sits on the button's corner like a sticker, leaving the whole face to the caption.
    popup::Picture(PlacedChild("Badge", button, {0, 1}, {56, 56}, {-22, 22}), RewardSpriteNames::video);
    popup::Bind(button, f.setter, [](MiddlePopupSetter& s) { s.OnButton_RequestAD_RewardVideo(RewardVideo::levelRewardAgain); });
}

// Where the offer stood, once the video has paid the reward again.
void PaidAgain(const Frame& f) {
    GameObject* paid = Part(f, "PaidAgain");
    popup::Caption(PlacedChild("Text", paid, {0.5f, 0}, {520, 80}, {0, kFirstButton + popup::kButtonGap + 28}), kTextDoubleReward, 44,
                   popup::kGoldText);
}

GameObject* BuildGameReward(GameObject* parent, const std::string& path) {
    RegisterPictures();
    Frame f = popup::PanelFrame(path, parent, kRewardPanelHeight, kTextLevelReward, kTextRewardEarned);
    f.setter->popupType = PopupType::GAME_REWARD;
    f.setter->titleText->fontSize = 36;  // the longest titles of the table still fit the ribbon
    // The reward was paid when the popup opened; every way out leads on to the clear popup.
    const popup::Act leave = popup::Call(&MiddlePopupSetter::OnButton_Game_Reward_Close);
    popup::CloseButton(f, leave);
    RewardDish(f);
    VideoOffer(f);
    PaidAgain(f);
    popup::TextButton(f, "CollectButton", PopupSpriteNames::buttonGo, kFirstButton, kTextCollect, leave);
    return f.root;
}

// ---- The rating ----

void RateQuestion(const Frame& f) {
    GameObject* question = Part(f, "Question");
    BodyText(question, 80, 120, kTextRateAsk, 32);
    const float step = 96;
    for (int i = 0; i < kRatingStars; ++i) {
        const float x = step * (static_cast<float>(i) - 0.5f * static_cast<float>(kRatingStars - 1));
        popup::Picture(PlacedChild("Star_" + std::to_string(i), question, {0.5f, 1}, {84, 84}, {x, -222}), ResultSpriteNames::star);
    }
}

void RateButtons(const Frame& f, const popup::Act& later) {
    GameObject* buttons = Part(f, "Buttons");
    const Frame inButtons{buttons, f.setter};
    CaptionSize(popup::TextButton(inButtons, "RateButton", PopupSpriteNames::buttonGo, kFirstButton + popup::kButtonGap,
                                  kTextRateNow, popup::Call(&MiddlePopupSetter::OnButton_Main_RateUs)),
                30);
    popup::TextButton(inButtons, "LaterButton", PopupSpriteNames::buttonOff, kFirstButton, kTextLater, later);
}

void RateThanks(const Frame& f, const popup::Act& done) {
    GameObject* thanks = Part(f, "Thanks");
    popup::Picture(PlacedChild("Heart", thanks, {0.5f, 1}, {190, 190}, {0, -100}), RewardSpriteNames::heart);
    popup::Caption(PlacedChild("Text", thanks, {0.5f, 1}, {540, 64}, {0, -316}), kTextThanks, 36, popup::kGoldText);
    popup::TextButton(Frame{thanks, f.setter}, "OkButton", PopupSpriteNames::buttonGo, kFirstButton, kTextOk, done);
}

GameObject* BuildRateUs(GameObject* parent, const std::string& path) {
    RegisterPictures();
    Frame f = popup::PanelFrame(path, parent, kRatePanelHeight, kTextRateUs, -1);
    f.setter->popupType = PopupType::RATE_US;
    // Every way out goes back to the main screen, before the rating and after it.
    const popup::Act leave = [](MiddlePopupSetter& s) { s.OnButton_Main_Close(""); };
    popup::CloseButton(f, leave);
    RateQuestion(f);
    RateButtons(f, leave);
    RateThanks(f, leave);
    return f.root;
}

void Register(const std::string& format, const char* name, GameObject* (*build)(GameObject*, const std::string&)) {
    const std::string path = Format(format, name);
    engine::Templates::Register(path, [path, build](GameObject* parent) { return build(parent, path); });
}

}  // namespace

void RegisterRewardPopups(PopupList& popups) {
    RegisterPictures();
    Register(popups.middle_Game_Format, RewardPopupNames::gameReward, BuildGameReward);
    Register(popups.middle_Main_Format, RewardPopupNames::rateUs, BuildRateUs);
    popups.middle_GameReward = RewardPopupNames::gameReward;
    popups.middle_RateUs = RewardPopupNames::rateUs;
}

}  // namespace scenes
