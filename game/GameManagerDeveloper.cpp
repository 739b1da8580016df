// The back key's first routing and the developer buttons of the test panel. A developer field's text is
// used only when it is a whole number in range; anything else is ignored.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventTutorialSetter.h"
#include "meta/PanelTrophySetter.h"
#include "meta/RewardManager.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PanelRewardSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

// The field's whole text as a number (digits in the C locale, an optional minus); nothing otherwise.
std::optional<int> FieldNumber(const engine::InputField* field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

void GameManager::OnTouchBackButton() {
    // The open thing on top takes the key: a middle popup, then the clear popup, then the reward
    // panel, then the month trophy's panel, then an event screen's first-visit tutorial.
    PopupList* popups = PopupList::Instance();
    if (auto* middle = dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get())) {
        middle->BackButton();
        return;
    }
    if (auto* clearPopup = dynamic_cast<ClearPopupSetter*>(popups->currentClearPopupSetter.Get())) {
        clearPopup->BackButton();
        return;
    }
    if (PanelRewardSetter* panel = RewardManager::Instance()->currentPanelReward.Get()) {
        panel->BackButton();
        return;
    }
    if (PanelTrophySetter* trophy = RewardManager::Instance()->currentPanelTrophy.Get()) {
        trophy->BackButton();
        return;
    }
    if (auto* tutorial = dynamic_cast<EventTutorialSetter*>(popups->currentEventTutorialSetter.Get())) {
        tutorial->BackButton();
        return;
    }
    Shell()->BackButton();
}

void GameManager::OnTouchResetData() {
    Debug::Log("<color=yellow>[Debug] Reset Data</color>");
    engine::PlayerPrefs::DeleteAll();
    if (uiManager) uiManager->ZeroCountdowns();
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
}

void GameManager::OnTouchResetTime() {
    Debug::Log("<color=yellow>[Debug] Reset Time</color>");
    if (uiManager) uiManager->ZeroCountdowns();
    UserData::SaveData("FREE_COIN_DAY", 0);
    UserData::SaveData("FREE_COIN", 0);
}

void GameManager::OnTouchSetClear() {
    const std::optional<int> number = FieldNumber(clearLevelInput);
    if (!number || *number < 0) return;
    const int cleared = std::min(*number, levelCount);
    Debug::Log("<color=yellow>[Debug] Set Clear : {0}</color>", cleared);
    UserData::SaveData("CLEAR_LEVEL", cleared);
    RefreshLevelButtons();
}

void GameManager::OnTouchPlayLevel() {
    if (gameMode()->currentScene != SceneType::Main) return;
    const std::optional<int> number = FieldNumber(playLevelInput);
    // A level past the last one has no file: starting it would leave the player on a black screen.
    if (!number || *number <= 0 || *number > levelCount) return;
    Debug::Log("<color=yellow>[Debug] Play Level : {0}</color>", *number);
    playLevelInput->DeactivateInputField();
    if (TutorialManager* tutorials = tutorialManager()) tutorials->RealPlay(*number);
}

void GameManager::OnTouchSetItem() {
    const std::optional<int> number = FieldNumber(itemCountInput);
    if (!number || *number < 0) return;
    Debug::Log("<color=yellow>[Debug] Set Item : {0}</color>", *number);
    if (bubbleShooter) std::fill(bubbleShooter->specialBubbleCount.begin(), bubbleShooter->specialBubbleCount.end(), *number);
    for (int booster = 0; booster < 4; ++booster) UserData::SaveData(BubbleShooter::StockKey(booster), *number);
    if (bubbleShooter)
        for (int booster = 0; booster < 4; ++booster) bubbleShooter->SpecialBubbleCountControl(booster, 0);
    Shell()->RefreshMyItems();
}

void GameManager::OnTouchLevelClear() {
    if (!uiManager || uiManager->currentWindow != GlobalDefine::window_in_game) return;
    Debug::Log("<color=yellow>[Debug] Level Clear</color>");
    LevelClear();
}
