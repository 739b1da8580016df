/*
 * Builds the reward popup's tree and hands its parts to two components, the panel and the video
 * button. BuildDisplay makes the same coin and booster row three times: for the panel's clear
 * bonus, for its video bonus and for the button's own bonus. The tree is put together while the
 * root is inactive, then switched on, and only then does RewardManager show the waiting reward on
 * both components. Creating the popup therefore also pays the clear bonus, so the reward has to be
 * staged before the template is used.
 */
#include "scenes/CompletionRewardPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "meta/RewardManager.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/ButtonRewardSetter.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/PanelRewardSetter.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Picture;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextReward = 78;
constexpr int kTextWatchVideo = 58;  // "Watch a video to get the reward again!"
// Side of a booster or coin slot. The count labels hang from it: their centres lie 62 below the
// slot's, half of 96 plus 14.
constexpr float kItem = 96;
constexpr popup::OpenCloseLook kOpenClose{0.25f, 0.25f, 0.6f, 1.04f};

// Makes the label without any text; the number is written later through the reference that the
// caller stores.
engine::Text* PlusLabel(GameObject* parent, Vector2 position) {
    return AddLabel(PlacedChild("Count", parent, {0.5f, 0.5f}, {140, 44}, position), 34, TextAlign::MiddleCenter, popup::kGoldText, true);
}

// One booster group: the four boosters' pictures in one place (one shown) and its count.
void BoosterGroup(GameObject* parent, const std::string& name, Vector2 at, RewardDisplay::Items& items, engine::Ref<GameObject>& group,
                  engine::Ref<engine::Text>& count) {
    // The four icons lie on top of each other over one shared slot picture, so a single one should
    // be active. Each is stored under its booster number, the same number that picks its sprite.
    GameObject* object = PlacedChild(name, parent, {0.5f, 0.5f}, {kItem, kItem}, at);
    Picture(object, PopupSpriteNames::slot);
    for (int booster = 0; booster < 4; ++booster) {
        auto* icon = PlacedChild("Item" + std::to_string(booster), object, {0.5f, 0.5f}, {64, 64})->AddComponent<engine::Image>();
        icon->sprite = popup::BoosterIcon(booster);
        // Icons take no pointer hits, which matters where the row is built on the video button and
        // a tap is meant for the button behind it.
        icon->raycastTarget = false;
        items[static_cast<std::size_t>(booster)] = icon->gameObject();
    }
    count = PlusLabel(object, {0, -kItem * 0.5f - 14});
    group = object;
}

// The coins and the boosters of one reward, in a row centred on `y`.
void BuildDisplay(GameObject* parent, const std::string& name, float y, RewardDisplay& display) {
    // The dual group and the two single groups share the space to the right of the coins, so a
    // reward uses one arrangement or the other. The singles are centred at 90 and 250, the dual at
    // 110.
    GameObject* row = PlacedChild(name, parent, {0.5f, 0.5f}, {600, 150}, {0, y});
    // The coins first and the boosters after them: the event rewards always pay coins.
    GameObject* coin = PlacedChild("Coin", row, {0.5f, 0.5f}, {kItem, kItem}, {-110, 10});
    Picture(coin, PopupSpriteNames::slot);
    Picture(PlacedChild("Icon", coin, {0.5f, 0.5f}, {60, 60}), PopupSpriteNames::coin);
    display._coinObject = coin;
    display._coinText = PlusLabel(coin, {0, -kItem * 0.5f - 14});
    BoosterGroup(row, "Single1", {90, 10}, display._singleBubbleItems1, display._singleBubbleObject1, display._singleBubbleText1);
    BoosterGroup(row, "Single2", {250, 10}, display._singleBubbleItems2, display._singleBubbleObject2, display._singleBubbleText2);
    // The dual group: both boosters of a two-kind reward beside the coins, one count for the second.
    GameObject* dual = PlacedChild("Dual", row, {0.5f, 0.5f}, {2 * kItem + 20, kItem}, {110, 10});
    // Boosters 0 and 1 share the left place and 2 and 3 the right, so a pair stands side by side
    // when it has one from each half. The centres are at -58 and 58, which leaves 20 between the
    // 96 wide slots. Here the whole slot is stored, not just the icon, so hiding an item takes its
    // background away too.
    for (int booster = 0; booster < 4; ++booster) {
        GameObject* slot = PlacedChild("Item" + std::to_string(booster), dual, {0.5f, 0.5f}, {kItem, kItem},
                                       {booster < 2 ? -kItem * 0.5f - 10 : kItem * 0.5f + 10, 0});
        Picture(slot, PopupSpriteNames::slot);
        auto* icon = PlacedChild("Icon", slot, {0.5f, 0.5f}, {64, 64})->AddComponent<engine::Image>();
        icon->sprite = popup::BoosterIcon(booster);
        icon->raycastTarget = false;
        display._dualBubbleItems[static_cast<std::size_t>(booster)] = slot;
    }
    display._dualBubbleObject = dual;
    display._dualBubbleText = PlusLabel(dual, {0, -kItem * 0.5f - 14});
    // Comes last, once the display holds all its references, so that the reset finds every part in
    // place.
    display.Reset();
}

// The order matters: the root is switched off before the panel component is added and switched on
// after the last part is stored, so the panel does not wake half built. ShowOn follows the
// activation and needs both the button and the panel complete.
GameObject* CreateRewardPopup(GameObject* parent) {
    RegisterResultSprites();
    RegisterPopupSprites();
    GameObject* root = GameObject::Create("Fullscreen.Reward", parent, true);
    RectOf(root)->Stretch();
    popup::AddOpenClose(root, kOpenClose);
    auto* shown = root->AddComponent<Popup>();
    shown->backgroundColor = Color(0, 0, 0, 0.35f);
    root->SetActive(false);
    auto* panel = root->AddComponent<PanelRewardSetter>();
    panel->_popup = shown;
    Picture(Stretched("Wash", root), ResultSpriteNames::white, true)->color = Color::FromRGBA8(40, 24, 80, 235);

    GameObject* title = PlacedChild("Title", root, {0.5f, 1}, {600, 90}, {0, -90});
    AddLabel(title, 60, TextAlign::MiddleCenter, popup::kGoldText, true);
    title->AddComponent<LocalizingText>()->localizingIndex = kTextReward;
    // The description stands under the clear bonus; it moves down when the video bonus comes in.
    GameObject* description = PlacedChild("Description", root, {0.5f, 0.5f}, {620, 120}, panel->_normalPosition);
    engine::Text* text = AddLabel(description, 32, TextAlign::MiddleCenter, Color::White(), true);
    text->wrap = true;
    panel->_descriptionText = text;
    panel->_descriptionTransform = RectOf(description);

    // Both groups stretch over the root and differ only in the height of their row. The rows are
    // 150 high and centred on 290 and 80, so they keep 60 between them when both are shown.
    GameObject* clear = Stretched("ClearGroup", root);
    BuildDisplay(clear, "ClearBonus", 290, panel->clearDisplay);
    panel->clearGroup = clear;
    GameObject* video = Stretched("RewardGroup", root);
    BuildDisplay(video, "VideoBonus", 80, panel->rewardDisplay);
    panel->rewardGroup = video;
    // Hidden at first, since the panel shows this bonus only after the video has paid; until then
    // the same kind of row is seen on the button.
    video->SetActive(false);

    // The video button carries the video bonus; the video's reward arrives through the reward hand-over.
    GameObject* videoButton = PlacedChild("RewardButton", root, {0.5f, 0}, {480, 230}, {0, 90});
    engine::Image* plate = Picture(videoButton, ResultSpriteNames::plate, true);
    plate->type = engine::Image::Type::Sliced;
    plate->color = Color::FromRGBA8(255, 96, 160);
    GameObject* ask = PlacedChild("Caption", videoButton, {0.5f, 1}, {440, 64}, {0, -10});
    AddLabel(ask, 26, TextAlign::MiddleCenter, Color::White(), true)->wrap = true;
    ask->AddComponent<LocalizingText>()->localizingIndex = kTextWatchVideo;
    auto* button = videoButton->AddComponent<ButtonRewardSetter>();
    // This display belongs to the button and is separate from the panel's rewardDisplay, so each
    // has to be filled on its own.
    BuildDisplay(videoButton, "Bonus", -30, button->display);
    // Held as a Ref and checked on each click, so a click after the component is gone does
    // nothing. The close button below follows the same pattern.
    engine::Ref<ButtonRewardSetter> asker = button;
    videoButton->AddComponent<CleanButton>()->onClicked.AddListener([asker] {
        if (ButtonRewardSetter* b = asker.Get()) b->RequestAD_RewardVideo();
    });

    GameObject* close = PlacedChild("CloseButton", root, {1, 1}, {96, 96}, {-24, -36});
    // With the pivot in the top right corner, that corner of the button sits 24 in from the right
    // edge and 36 down from the top.
    RectOf(close)->pivot = {1, 1};
    Picture(close, ResultSpriteNames::close, true);
    engine::Ref<PanelRewardSetter> owner = panel;
    close->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (PanelRewardSetter* p = owner.Get()) p->OnButton_Reward_Close();
    });
    root->SetActive(true);
    // What it shows is the reward waiting to be paid; the clear bonus is paid now.
    RewardManager::Instance()->ShowOn(*button, *panel);
    return root;
}

}  // namespace

// The template's path is formed once, from the format the register holds at this moment, so
// fullscreen_Format must be set before the call. The name stored afterwards is the one used in
// that path; the two must stay the same for the popup to be found.
void RegisterCompletionRewardPopup(PopupList& popups) {
    engine::Templates::Register(Format(popups.fullscreen_Format, kCompletionRewardName), CreateRewardPopup);
    popups.fullscreen_Reward = kCompletionRewardName;
}

}  // namespace scenes
