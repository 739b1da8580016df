/*
 * Sums reward rows into coins and four booster counts, shows such a sum and pays it out. Showing
 * and paying are separate steps that both read a RewardSum; neither calls the other. Show switches
 * on the parts it needs but does not clear the other layouts, so a display that is used again
 * needs Reset first.
 */
#include "ui/RewardDisplay.h"

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void SetPlus(const engine::Ref<engine::Text>& text, int count) {
    if (engine::Text* t = text.Get()) t->text = Format("+{0}", count);
}

// Sets all four pictures, not just the wanted one, so a picture left from an earlier reward in
// this group goes off.
void ShowOnly(const RewardDisplay::Items& items, std::size_t kind) {
    for (std::size_t i = 0; i < items.size(); ++i) SetShown(items[i], i == kind);
}

}  // namespace

RewardSum RewardSum::Of(RewardTable table) {
    RewardSum sum;
    // Rows of the same kind add up: coin rows of 50 and 30 give 80. The range check keeps an
    // unknown kind from indexing outside the four counts.
    for (const RewardRow& row : table) {
        if (row.kind == RewardRow::Coin) sum.coin += row.count;
        else if (row.kind >= 0 && row.kind < static_cast<int>(sum.bubble.size())) sum.bubble[static_cast<std::size_t>(row.kind)] += row.count;
    }
    return sum;
}

bool RewardSum::Any() const { return coin > 0 || BoosterKinds() > 0; }

// Counts the kinds, not the boosters: {0, 2, 0, 1} gives 2. A count of zero or below is no kind.
int RewardSum::BoosterKinds() const {
    int kinds = 0;
    for (int count : bubble) kinds += count > 0 ? 1 : 0;
    return kinds;
}

void RewardDisplay::Reset() {
    for (const auto* object : {&_coinObject, &_singleBubbleObject1, &_singleBubbleObject2, &_dualBubbleObject}) SetShown(*object, false);
    for (const Items* items : {&_singleBubbleItems1, &_singleBubbleItems2, &_dualBubbleItems})
        for (const auto& item : *items) SetShown(item, false);
}

void RewardDisplay::Show(const RewardSum& sum) {
    if (sum.coin > 0) {
        SetPlus(_coinText, sum.coin);
        SetShown(_coinObject, true);
    }
    // Collects the indices of the boosters present in rising order: {0, 2, 0, 1} gives kinds 1 and
    // 3. How many there are, and whether coins are shown beside them, picks the layout.
    std::vector<std::size_t> kinds;
    for (std::size_t i = 0; i < sum.bubble.size(); ++i)
        if (sum.bubble[i] > 0) kinds.push_back(i);
    // A reward of coins alone is complete at this point.
    if (kinds.empty()) return;
    if (kinds.size() == 1) {
        ShowOnly(_singleBubbleItems1, kinds[0]);
        SetPlus(_singleBubbleText1, sum.bubble[kinds[0]]);
        SetShown(_singleBubbleObject1, true);
    } else if (kinds.size() == 2 && sum.coin > 0) {
        // Both pictures light up in the one group: with kinds 1 and 3, pictures 1 and 3 go on, 0
        // and 2 off.
        for (std::size_t i = 0; i < _dualBubbleItems.size(); ++i) SetShown(_dualBubbleItems[i], i == kinds[0] || i == kinds[1]);
        SetPlus(_dualBubbleText, sum.bubble[kinds[1]]);
        SetShown(_dualBubbleObject, true);
    } else if (kinds.size() == 2) {
        // Without coins there is room for two groups, the lower index in the first, each with its
        // own picture and count.
        ShowOnly(_singleBubbleItems1, kinds[0]);
        SetPlus(_singleBubbleText1, sum.bubble[kinds[0]]);
        SetShown(_singleBubbleObject1, true);
        ShowOnly(_singleBubbleItems2, kinds[1]);
        SetPlus(_singleBubbleText2, sum.bubble[kinds[1]]);
        SetShown(_singleBubbleObject2, true);
    } else {
        // Coins, if there are any, are already showing by now; only the boosters are left out.
        Debug::LogWarning("kindOfBubble : {0}", static_cast<int>(kinds.size()));
    }
}

void PayReward(const RewardSum& sum, bool clearBonus) {
    GameManager* game = GameManager::Instance();
    if (sum.coin > 0) {
        Debug::Log(clearBonus ? "clearCoin : {0}" : "rewardCoin : {0}", sum.coin);
        game->CoinUp(sum.coin);
    }
    // Goes through the counts themselves and not through a layout, so three or four kinds are
    // handed over here as well.
    for (std::size_t i = 0; i < sum.bubble.size(); ++i) {
        if (sum.bubble[i] <= 0) continue;
        Debug::Log(clearBonus ? "clearBubble {0} : {1}" : "rewardBubble {0} : {1}", static_cast<int>(i), sum.bubble[i]);
        // Without a shooter this booster is not handed over; the warning records it and the loop
        // goes on. Coins don't depend on the shooter and were paid above.
        if (BubbleShooter* shooter = game->bubbleShooter) shooter->SpecialBubbleCountControl(static_cast<int>(i), sum.bubble[i]);
        else Debug::LogWarning("No shooter to take booster {0}", static_cast<int>(i));
    }
}
