/*
 * Fills and closes the reward popup. SetRewardItem sums the reward tables into the amounts and
 * displays, with the video bonus hidden until SetRewardGroup shows it. The close button and the
 * back key end in the same handler, which brings back the window of the game type and tells
 * RewardManager before the popup itself closes.
 */
#include "ui/PanelRewardSetter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/RewardManager.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

void PanelRewardSetter::Awake() {
    if (!_popup) _popup = GetComponent<Popup>();
    // Copied at creation, because a popup opened later overwrites the list's name; BackButton
    // compares against this copy.
    ownWindow = PopupList::Instance()->currentWindow;
}

void PanelRewardSetter::Start() {
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->FanfareSoundPlay();
}

void PanelRewardSetter::SetDescription(const std::string& description) {
    if (engine::Text* text = _descriptionText.Get(); text && !description.empty()) text->text = description;
}

void PanelRewardSetter::SetRewardItem(RewardTable clearTable, std::optional<RewardTable> videoTable) {
    ResetClearItem();
    const RewardSum clear = RewardSum::Of(clearTable);
    clearCoin = clear.coin;
    clearBubble = clear.bubble;
    clearDisplay.Show(clear);
    // When the clear reward sums to nothing, the whole group is hidden.
    Show(clearGroup, clear.Any());

    ResetRewardItem();
    if (videoTable) {
        const RewardSum video = RewardSum::Of(*videoTable);
        rewardCoin = video.coin;
        rewardBubble = video.bubble;
        rewardDisplay.Show(video);
    }
    // The video bonus is filled in but kept out of sight for now. Without a video table its
    // amounts stay at the zeros just set.
    SetRewardGroup(false);
}

void PanelRewardSetter::SetRewardGroup(bool show) {
    Show(rewardGroup, show);
    // With the default positions the description moves from y -140 to y -200 while the video bonus
    // shows, and back when it is hidden.
    if (engine::RectTransform* rect = _descriptionTransform.Get()) rect->anchoredPosition = show ? _rewardPosition : _normalPosition;
}

void PanelRewardSetter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void PanelRewardSetter::BackButton() {
    // A popup opened over this one owns the window name, and with it the back key.
    const std::string& window = UIManager::Instance()->currentWindow;
    if (window.empty() || window != ownWindow) return;
    OnButton_Reward_Close();
}

void PanelRewardSetter::OnButton_Reward_Close() {
    if (closed) return;
    // Nothing in this class sets it back, so the popup closes once: another tap during the close
    // would otherwise tell RewardManager twice.
    closed = true;
    UIManager::Instance()->currentWindow.clear();
    GameMode::Instance()->OpenWindow_PerGameType();
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    RewardManager::Instance()->OnRewardPopupClosed();
    if (Popup* popup = _popup.Get()) popup->Close();
}

void PanelRewardSetter::ResetClearItem() {
    clearCoin = 0;
    clearBubble = {};
    clearDisplay.Reset();
}

void PanelRewardSetter::ResetRewardItem() {
    rewardCoin = 0;
    rewardBubble = {};
    rewardDisplay.Reset();
}
