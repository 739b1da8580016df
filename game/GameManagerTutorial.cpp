#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr int kBoosterCount = 4;
// By booster, in ItemType order: the window of its tutorial.
constexpr std::array<std::string_view, kBoosterCount> kItemTutorialWindows{"tutorial_bomb", "tutorial_rainbow",
                                                                           "tutorial_lightning", "tutorial_laser"};
// The first levels each have a hint box of their own.
constexpr int kLevelTutorialBoxes = 3;
constexpr int kBaseTutorial = 0;
constexpr int kOverlayTutorial = 1;

bool IsBooster(int booster) { return booster >= 0 && booster < kBoosterCount; }

std::string BubbleTutorialKey(int specialNum, int kind) { return GameManager::BubbleTutorialKey(specialNum, kind); }

bool BubbleTutorialSeen(int specialNum, int kind) { return UserData::LoadData(BubbleTutorialKey(specialNum, kind), false); }

void Show(engine::GameObject* object) {
    if (object) object->SetActive(true);
}

// Firing is refused while a tutorial is up.
void SetShootAble(BubbleShooter* shooter, bool able) {
    if (!shooter) return;
    if (able) shooter->ShootAbleTrue();
    else shooter->ShootAbleFalse();
}

}  // namespace

std::string GameManager::BubbleTutorialKey(int specialNum, int kind) {
    return "TUTORIAL_" + std::to_string(specialNum) + "_" + std::to_string(kind);
}

GameMode* GameManager::gameMode() const { return GameMode::Instance(); }

TutorialManager* GameManager::tutorialManager() const { return TutorialManager::Instance(); }

void GameManager::TutorialOpen() {
    const bool opened = ItemTutorialCheck() || BubbleTutorialCheck();
    if (opened) {
        Debug::Log("");
        SetShootAble(bubbleShooter, false);
        return;
    }
    Shell()->OpenWindow(GlobalDefine::window_in_game);
    SetShootAble(bubbleShooter, true);
}

bool GameManager::ItemTutorialCheck() {
    // The level editor's test play goes straight to the board.
    if (!CSVReader::isLevelEditor && level >= 1 && level <= kLevelTutorialBoxes)
        Show(levelTutorialBox[static_cast<std::size_t>(level - 1)]);

    itemTutorialNum = -1;
    // One booster tutorial a level: the first booster it offers that the player has not been shown.
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        const auto at = static_cast<std::size_t>(booster);
        if (!itemUseAble[at] || UserData::LoadData(itemTutorialKeys[at], false)) continue;
        // Stored at once: a tutorial that opened is never offered again, even if the level is left.
        UserData::SaveData(itemTutorialKeys[at], true);
        itemTutorialNum = booster;
        if (audioManager) audioManager->PopupSoundPlay();
        PopupList::Instance()->OpenPopup_Tutorial_Item(booster);
        Show(tutorialHand[at]);
        Show(itemTutorialCounter[at]);
        Shell()->OpenWindow(kItemTutorialWindows[at]);
        // For the rest of the level the booster is free; its gauge shows it full.
        ItemGaugeUp(booster, 1);
        return true;
    }
    return false;
}

bool GameManager::BubbleTutorialCheck() {
    specialNum = -1;
    tutorialNum = -1;
    // The base kinds come first: one new kind's tutorial a level, the others wait for a later level.
    for (int kind : usedSpecialNum_0) {
        if (BubbleTutorialSeen(kBaseTutorial, kind)) continue;
        specialNum = kBaseTutorial;
        tutorialNum = kind;
        MainButtonManager::Instance()->OpenPopup_TutorialBubble_0(kind);
        return true;
    }
    for (int kind : usedSpecialNum_1) {
        // The combined overlays teach nothing new; all nine counters share the first counter's tutorial.
        if (kind >= static_cast<int>(OverlaySpecialType::chainGlue) && kind <= static_cast<int>(OverlaySpecialType::iceChainLock))
            continue;
        const int tutorial = IsCounterOverlay(kind) ? static_cast<int>(OverlaySpecialType::counter) : kind;
        if (BubbleTutorialSeen(kOverlayTutorial, tutorial)) continue;
        specialNum = kOverlayTutorial;
        tutorialNum = tutorial;
        MainButtonManager::Instance()->OpenPopup_TutorialBubble_1(tutorial);
        return true;
    }
    return false;
}

void GameManager::ItemTutorialSplash() {
    SetShootAble(bubbleShooter, false);
    if (IsBooster(itemTutorialNum)) Show(tutorialHand[static_cast<std::size_t>(itemTutorialNum)]);
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Small(popups->small_Unlimited);
}

void GameManager::TutorialShowed() {
    if (specialNum != kBaseTutorial && specialNum != kOverlayTutorial) return;
    UserData::SaveData(BubbleTutorialKey(specialNum, tutorialNum), true);
    if (specialNum != kOverlayTutorial) return;
    // The chain tutorial teaches the chain lock too; the counter tutorial every counter.
    if (tutorialNum == static_cast<int>(OverlaySpecialType::chain))
        UserData::SaveData(BubbleTutorialKey(kOverlayTutorial, static_cast<int>(OverlaySpecialType::chainLock)), true);
    if (IsCounterOverlay(tutorialNum))
        for (int kind = static_cast<int>(OverlaySpecialType::counter); kind <= static_cast<int>(OverlaySpecialType::counterLast); ++kind)
            UserData::SaveData(BubbleTutorialKey(kOverlayTutorial, kind), true);
}

void GameManager::NextTutorialCheck() {
    if (IsBooster(itemTutorialNum)) {
        Shell()->OpenWindow(kItemTutorialWindows[static_cast<std::size_t>(itemTutorialNum)]);
        SetShootAble(bubbleShooter, false);
        return;
    }
    Shell()->OpenWindow(GlobalDefine::window_in_game);
    SetShootAble(bubbleShooter, true);
}
