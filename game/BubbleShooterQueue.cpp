// The shooter's two bubbles: their colours come first from the level's start colours, then at random from
// the colours still visible, and a swap rotates the next bubble into the current place.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

// The plus-shots button comes in when this many shots are left.
constexpr int kPlusButtonShots = 10;

}  // namespace

bool BubbleShooter::InPool(const std::vector<int>& pool, int color) {
    return std::find(pool.begin(), pool.end(), color) != pool.end();
}

// Rebuilds the pool of colours the shooter may draw from the cells between the two indices, both
// included. The range is clamped to the cell pool, and without a pool manager last is -1, so the
// loop never runs and the pool stays empty. The call to ColorSet then brings the two queued
// bubbles in line with the new pool.
void BubbleShooter::MatchAbleCheck(int topCellIndex, int bottomCellIndex) {
    if (showLog) Debug::Log("{0} to {1}", topCellIndex, bottomCellIndex);
    bubbleOnColorNumberPool.clear();
    // Leaves out -1 and keeps one entry per colour, so the number of bubbles does not weight the
    // random draw: three cells of colour 0 and one of colour 4 give a pool of two entries.
    auto add = [this](int color) {
        if (color != -1 && !InPool(bubbleOnColorNumberPool, color)) bubbleOnColorNumberPool.push_back(color);
    };
    const int last = poolManager ? static_cast<int>(poolManager->cellControlPool.size()) - 1 : -1;
    for (int n = std::max(topCellIndex, 0); n <= std::min(bottomCellIndex, last); ++n) {
        const CellControl* cell = poolManager->cellControlPool[static_cast<std::size_t>(n)];
        if (!cell || !cell->BubbleOn) continue;
        const int base = cell->specialBubbleNumber[0];
        const bool duet = base == static_cast<int>(BaseSpecialType::duet);
        if (base != static_cast<int>(BaseSpecialType::none) && !duet) continue;
        if (cell->specialBubbleNumber[1] != static_cast<int>(OverlaySpecialType::mask)) add(cell->colorNumber[0]);
        // Only a duet shows a second colour; a plain bubble may still carry the one of a former duet.
        if (duet) add(cell->colorNumber[1]);
    }
    ColorSet();
}

// Draws from the pool without exceptColor; a negative exceptColor excludes nothing. An empty pool
// gives red, and a pool holding only the excluded colour gives that colour anyway, so callers must
// accept that the exclusion can fail.
int BubbleShooter::GetRandomBubbleColor(int exceptColor) const {
    if (bubbleOnColorNumberPool.empty()) return static_cast<int>(BubbleColorType::red);
    std::vector<int> candidates;
    for (int color : bubbleOnColorNumberPool)
        if (exceptColor < 0 || color != exceptColor) candidates.push_back(color);
    if (candidates.empty()) return bubbleOnColorNumberPool.front();
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Slot 0 is the current bubble and slot 1 the next. A colour outside the sprite list leaves the
// old sprite in place; the slot itself is not checked.
void BubbleShooter::ShowBubble(int slot, int color) {
    engine::SpriteRenderer* renderer = bubbleSprite[static_cast<std::size_t>(slot)];
    if (!renderer || !resourceManager) return;
    const auto& sprites = resourceManager->cellTexCurrent_Bubble;
    if (color >= 0 && color < static_cast<int>(sprites.size())) renderer->sprite = sprites[static_cast<std::size_t>(color)];
}

// Replaces queued colours that have left the pool, then redraws both bubbles. With a pool of 0 and
// 2 and a queue of 1 and 2, slot 0 is drawn anew and slot 1 stays. Nothing is replaced while the
// pool is empty or CellMove() holds, but the sprites and tints are still refreshed.
void BubbleShooter::ColorSet() {
    colorDoesNotMatch = false;
    if (!bubbleOnColorNumberPool.empty() && !CellMove()) {
        for (int& color : bubbleColorNum) {
            if (InPool(bubbleOnColorNumberPool, color)) continue;
            color = GetRandomBubbleColor(-1);
            colorDoesNotMatch = true;
        }
    }
    // With a booster selected, the sprite in slot 0 is left as it is, though its colour number may
    // have changed above.
    if (specialBubbleNumber < 0) ShowBubble(0, bubbleColorNum[0]);
    ShowBubble(1, bubbleColorNum[1]);
    // The next bubble grows in by its animation.
    if (bubbleSpriteTransform[1]) bubbleSpriteTransform[1]->localScale = {0, 0, 0};
    if (bubbleSpriteAnimator[1]) bubbleSpriteAnimator[1]->gameObject()->SetActive(true);

    // The guide dots and the landing outline take the colour of the current bubble; a number
    // outside the colour table keeps the earlier tint.
    const int current = bubbleColorNum[0];
    if (resourceManager && current >= 0 && current < static_cast<int>(resourceManager->bubbleColor.size())) {
        const engine::Color tint = resourceManager->bubbleColor[static_cast<std::size_t>(current)];
        for (auto& renderers : circleDotSpriteRenderer)
            for (engine::SpriteRenderer* renderer : renderers)
                if (renderer) renderer->color = tint;
        for (engine::SpriteRenderer* renderer : outlineSpriteRenderer)
            if (renderer) renderer->color = tint;
    }
    if (showLog && colorDoesNotMatch) Debug::Log("{0} (Fixed)", GetShotBubbleColors());
}

// Prepares the queue for the next shot. It relies on shootCount and specialBubbleShooted as
// ShootBubble left them.
void BubbleShooter::ShootReady() {
    if (specialBubbleShooted) {
        // A booster shot does not use up the current bubble: the queue keeps its colours.
        if (bubbleSprite[0]) bubbleSprite[0]->gameObject()->SetActive(true);
        ColorSet();
        specialBubbleShooted = false;
    } else {
        // The swap has to come before the colours are chosen: it moves the next bubble into slot 0
        // and leaves the old current colour in slot 1, which the branches below overwrite.
        if (!bubbleColorChanging) BubbleChange();
        const int s = shootCount;
        const int n = static_cast<int>(levelBubbleColorNum.size());
        // With a single colour in the pool a repeat cannot be avoided. With a pool of 1 and 3, a
        // fired 3, a current 3 and a next 3, the next bubble becomes 1.
        const bool twoOrMore = bubbleOnColorNumberPool.size() >= 2;
        // With start colours 2, 0, 4, the call at shootCount 0 sets 2 and 0. At 1 the swap brings
        // 0 forward and 4 is queued. At 2 the test 3 > 3 fails, so the next colour is random while
        // 4 moves up.
        if (n > s + 1) {
            if (s == 0) bubbleColorNum[0] = levelBubbleColorNum[0];
            bubbleColorNum[1] = levelBubbleColorNum[static_cast<std::size_t>(s + 1)];
        } else if (n == 1 && s == 0) {
            bubbleColorNum[0] = levelBubbleColorNum[0];
            bubbleColorNum[1] = GetRandomBubbleColor(-1);
        } else if (bubbleOnColorNumberPool.empty()) {
            // There is nothing to draw from, so the next bubble repeats the current one instead of
            // taking the red fallback of GetRandomBubbleColor.
            bubbleColorNum[1] = bubbleColorNum[0];
        } else if (s == 0) {
            bubbleColorNum[0] = GetRandomBubbleColor(-1);
            bubbleColorNum[1] = GetRandomBubbleColor(-1);
        } else {
            bubbleColorNum[1] = GetRandomBubbleColor(-1);
            // The bubble that moved up was chosen a shot earlier, and its colour may have left the
            // pool since.
            if (!InPool(bubbleOnColorNumberPool, bubbleColorNum[0])) bubbleColorNum[0] = GetRandomBubbleColor(-1);
            if (!InPool(bubbleOnColorNumberPool, bubbleColorNum[1])) bubbleColorNum[1] = GetRandomBubbleColor(-1);
            // Three of a colour in a row from random draws are avoided.
            if (twoOrMore && bubbleColorNum[0] == shootBubbleColor && bubbleColorNum[0] == bubbleColorNum[1])
                bubbleColorNum[1] = GetRandomBubbleColor(bubbleColorNum[0]);
        }
        ComboGaugeCheck();
        if (leftBubbleCount == kPlusButtonShots) SlidePlusButton(true);
    }
    ShowBubble(0, bubbleColorNum[0]);
    ShowBubble(1, bubbleColorNum[1]);
}

// Colours, transforms, renderers and animators are swapped together, so index 0 keeps meaning the
// current bubble in each array. The flag set here blocks aiming and firing until ChangeFinish
// clears it.
void BubbleShooter::BubbleChange() {
    bubbleColorChanging = true;
    if (animator) {
        animator->ResetTrigger("Idle");
        animator->SetTrigger("Rotate");
    }
    std::swap(bubbleColorNum[0], bubbleColorNum[1]);
    std::swap(bubbleSpriteTransform[0], bubbleSpriteTransform[1]);
    std::swap(bubbleSprite[0], bubbleSprite[1]);
    std::swap(bubbleSpriteAnimator[0], bubbleSpriteAnimator[1]);
}

void BubbleShooter::ComboGaugeCheck() {
    // A shot without combo ends the combo, and with it the laser gauge the combo fills, unless it is full.
    GameManager& game = Game();
    constexpr auto laser = static_cast<std::size_t>(ItemType::laser);
    // ShootBubble clears comboCountUp at each shot, so true here means it was raised again since
    // that shot began.
    if (game.comboCountUp || game.itemGaugeValue[laser] >= 1) return;
    game.comboCount = 0;
    game.itemGaugeValue[laser] = 0;
    game.ItemGaugeUp(static_cast<int>(laser), 0);
}

void BubbleShooter::AddShots(int shots) {
    leftBubbleCount += shots;
    if (leftBubbleCountLabel) leftBubbleCountLabel->text = std::to_string(leftBubbleCount);
}

void BubbleShooter::SlidePlusButton(bool in) {
    if (bubblePlusButton) bubblePlusButton->SetActive(in);
}

void BubbleShooter::BubbleChangeStart() {
    if (AudioManager* audio = Audio()) audio->BubbleRotateSoundSoundPlay();
    // A second swap during a running one would exchange the slots back in the middle of the
    // rotation.
    if (!bubbleColorChanging && shootAble) BubbleChange();
}

// Completes what BubbleChange began. ShootAbleTrue has no effect while CellMove() holds, so the
// shooter may still be unready afterwards.
void BubbleShooter::ChangeFinish() {
    ColorSet();
    ShootAbleTrue();
    bubbleColorChanging = false;
    if (showLog) Debug::Log(GetShotBubbleColors());
}

void BubbleShooter::SetIdle() {
    if (animator) {
        animator->ResetTrigger("Rotate");
        animator->SetTrigger("Idle");
    }
    if (showLog) Debug::Log("");
}

// Gives rich text for the log; a number without a name is printed as it is, so 7 becomes "7".
std::string BubbleShooter::ConvertColorNumToName(int color) {
    switch (color) {
        case 0: return "<color=#EC1515>Red</color>";
        case 1: return "<color=#FFFF00>Yellow</color>";
        case 2: return "<color=#11E201>Green</color>";
        case 3: return "<color=#0BECEE>Sky</color>";
        case 4: return "<color=#3341FF>Blue</color>";
        case 5: return "<color=#EC46EB>Pink</color>";
        default: return Format("{0}", color);
    }
}

std::string BubbleShooter::GetShotBubbleColors() const {
    return Format("{0} - {1}", ConvertColorNumToName(bubbleColorNum[0]), ConvertColorNumToName(bubbleColorNum[1]));
}

void BubbleShooter::PrintStartColor() {
    // The builder is a member that keeps its text between calls, so it is emptied first.
    startColorBuilder.clear();
    for (std::size_t i = 0; i < levelBubbleColorNum.size(); ++i) {
        if (i > 0) startColorBuilder += ", ";
        startColorBuilder += ConvertColorNumToName(levelBubbleColorNum[i]);
    }
    Debug::Log(startColorBuilder);
}
