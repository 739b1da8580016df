/*
 * Shows the trophy of the selected month and leads back to the game type's window when closed.
 * Awake registers the panel with RewardManager and copies the month before LoadTrophy uses it. The
 * close button and the Escape key share one closing path, which runs once.
 */
#include "meta/PanelTrophySetter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/EventManager.h"
#include "meta/RewardManager.h"
#include "meta/TrophySetter.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

void PanelTrophySetter::Awake() {
    if (!popup) popup = GetComponent<Popup>();
    RewardManager::Instance()->SetCurrentPanelTrophySetter(this);
    trophyMonth = EventManager::Instance()->selectedMonth;
    LoadTrophy();
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->FanfareSoundPlay();
}

void PanelTrophySetter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void PanelTrophySetter::LoadTrophy() {
    engine::Image* image = trophyImage.Get();
    // The image is hidden while its sprite is exchanged.
    if (image) image->gameObject()->SetActive(false);
    LoadImage(trophyMonth);
    if (image) image->gameObject()->SetActive(true);
}

void PanelTrophySetter::LoadImage(int month) {
    currentSprite = TrophySetter::MonthSprite(month);
    if (engine::Image* image = trophyImage.Get()) image->sprite = currentSprite;
}

void PanelTrophySetter::BackButton() {
    if (!UIManager::Instance()->currentWindow.empty()) OnButton_Trophy_Close();
}

void PanelTrophySetter::OnButton_Trophy_Close() {
    // A second press, or Escape after the button, stops here and opens no second window.
    if (closed) return;
    closed = true;
    // The name is cleared before the next window opens; done afterwards, it could wipe a name set
    // by that step.
    UIManager::Instance()->currentWindow.clear();
    GameMode::Instance()->OpenWindow_PerGameType();
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    RewardManager& rewards = *RewardManager::Instance();
    // Only this panel's own registration is removed, so another panel registered since then stays.
    if (rewards.currentPanelTrophy.Get() == this) rewards.SetCurrentPanelTrophySetter(nullptr);
    if (Popup* shown = popup.Get()) shown->Close();
}
