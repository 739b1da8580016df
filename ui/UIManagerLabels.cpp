// The main screen's play button and level marks, the in-game level marks, the coin and booster counts, and
// the booster bar's slide.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "engine/ui/RectTransform.h"
#include "ui/CoinButtonSetter.h"
#include "ui/LanguageManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kPlayButtonText = 5;  // "Level" before the level number
// Slot of the reward mark in both mark arrays, and so the bound for difficulties: slot 0 is the
// pixel mark, slots 1 to 3 are the difficulties.
constexpr int kRewardMark = 4;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Points into the game's own list, so the result holds only while that list is unchanged; null
// when no entry has this level.
const LevelSummary* FindSummary(const GameManager& game, int level) {
    const auto found = std::find_if(game.levelSummaries.begin(), game.levelSummaries.end(),
                                    [level](const LevelSummary& s) { return s.level == level; });
    return found == game.levelSummaries.end() ? nullptr : &*found;
}

// Either part is enough: a coin amount other than 0, or an item text other than "x0000", which
// counts as no item.
bool HasReward(const LevelSummary& summary) { return summary.rewardCoin != 0 || summary.rewardItem != "x0000"; }

}  // namespace

// Copies the counts into the labels and changes none of them, so it has to run after a payment, as
// the bonus payouts do. Without a shooter every booster reads as 0 and shows "+".
void UIManager::RefreshMyItems() {
    GameManager* game = gameManager();
    BubbleShooter* shooter = game->bubbleShooter;
    for (std::size_t i = 0; i < myItemBubble.size(); ++i) {
        const int count = shooter ? shooter->specialBubbleCount[i] : 0;
        const std::string shown = count == 0 ? std::string("+") : std::to_string(count);
        if (shooter && shooter->specialBubbleLabel[i]) shooter->specialBubbleLabel[i]->text = shown;
        if (engine::Text* label = myItemBubble[i].Get()) label->text = shown;
    }
    if (engine::Text* coin = myItemCoin.Get()) coin->text = std::to_string(game->coin);
    CoinButtonSetter::RefreshTopBar();
}

// Moves the bar in one step, with no animation: y is 0 when in and bottomItemSlide below that when
// out.
void UIManager::TweenBottomItem(bool in) {
    if (engine::GameObject* bar = tweenBottomItem.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform())) rect->anchoredPosition.y = in ? 0 : -bottomItemSlide;
}

void UIManager::TweenBottomCancel(bool in) {
    if (engine::GameObject* cancel = tweenBottomCancel.Get()) cancel->SetActive(in);
}

void UIManager::SlideBoosterBarIn() {
    TweenBottomItem(true);
    TweenBottomCancel(false);
}

void UIManager::RefreshLocalizedText() {
    const int cleared = UserData::LoadCount("CLEAR_LEVEL");
    // Every level cleared: the play button gives way to the coming-soon sign.
    const bool allCleared = cleared >= gameManager()->levelCount;
    Show(mainPlayButton, !allCleared);
    Show(mainComingSoon, allCleared);
    // The label names the level to play next: with 12 cleared it shows 13. Once all are cleared it
    // keeps its last text.
    if (engine::Text* label = m_oShortcutBtnText.Get(); label && !allCleared)
        label->text = Format("{0} {1}", LanguageManager::Instance()->GetText(kPlayButtonText), SaturatingAdd(cleared, 1));
}

void UIManager::LevelScrollPosSet() {
    RefreshLocalizedText();
    // All marks go dark first, because the difficulty marks below are only ever switched on;
    // without this the previous level's mark would stay lit.
    for (auto& mark : levelSummaryButtons) Show(mark, false);
    for (auto& mark : levelSummaryButtonsInGame) Show(mark, false);
    const GameManager& game = *gameManager();
    const int cleared = UserData::LoadCount("CLEAR_LEVEL");
    // With every level cleared there is no next one, so the marks stay on the last: of 100 levels,
    // 99 cleared gives 100, and 100 cleared gives 100 too.
    const int latest = cleared == game.levelCount ? cleared : SaturatingAdd(cleared, 1);
    if (const LevelSummary* next = FindSummary(game, latest)) {
        Show(levelSummaryButtons[0], next->isPixelLevel);
        // Difficulty 0 has no mark, and a value of 4 or more would light the reward mark or index
        // past the difficulties.
        if (next->difficulty > 0 && next->difficulty < kRewardMark) Show(levelSummaryButtons[next->difficulty], true);
        Show(levelSummaryButtons[kRewardMark], HasReward(*next));
    }
    const LevelSummary* current = FindSummary(game, game.level);
    if (!current) {
        Show(summaryPanel, false);
        return;
    }
    Debug::Log("[Level {0}] Difficulty: {1} / Coin: {2} / Item: {3} / Pixel: {4}", current->level,
               current->difficulty, current->rewardCoin, current->rewardItem, current->isPixelLevel);
    // Difficulty and first-clear rewards belong to the normal levels; the events play levels for themselves.
    const bool normal = GameMode::Instance()->currentType == GameType::Normal;
    const bool difficult = normal && current->difficulty > 0 && current->difficulty < kRewardMark;
    // Only a level not yet cleared promises its reward: with 12 cleared, level 13 shows the mark
    // and a replay of level 12 does not.
    const bool reward = normal && game.level > cleared && HasReward(*current);
    Show(levelSummaryButtonsInGame[0], current->isPixelLevel);
    if (difficult) Show(levelSummaryButtonsInGame[current->difficulty], true);
    Show(levelSummaryButtonsInGame[kRewardMark], reward);
    // The panel shows only when at least one mark in it is lit.
    Show(summaryPanel, current->isPixelLevel || difficult || reward);
}
