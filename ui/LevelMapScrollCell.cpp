/*
 * Turns one row number into the levels of that row's buttons and fits the row to the screen. Each
 * content update first checks the layout, then gives every button its level, refreshes it and
 * hides the ones without a level.
 */
#include "ui/LevelMapScrollCell.h"

#include "engine/core/GameObject.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/LevelButtonManager.h"
#include "ui/RectSize.h"
#include "ui/ScaleAnalyser.h"
#include "ui/ScreenRatio.h"

void ScrollCell::Awake() {
    BaseCell<ScrollItem>::Awake();
    FindReference();
}

void ScrollCell::OnDestroy() { gameManager = nullptr; }

void ScrollCell::FindReference() {
    if (!gameManager) gameManager = GameManager::Instance();
}

// With five buttons a row, row 2 gives levels 8 to 12.
void ScrollCell::UpdateContent(const ScrollItem& item) {
    ResolutionSet();
    const int perRow = static_cast<int>(levelButtonManagers.size());
    for (int slot = 0; slot < perRow; ++slot) {
        LevelButtonManager* button = levelButtonManagers[static_cast<std::size_t>(slot)].Get();
        if (!button) continue;
        button->level = LevelAt(item.count, slot, perRow);
        button->ButtonUpdate();
        button->gameObject()->SetActive(button->level > 0);
    }
}

void ScrollCell::ResolutionSet() { ResolutionSet(ScaleAnalyser::Instance()->currentRatio); }

void ScrollCell::ResolutionSet(float ratio) {
    engine::RectTransform* back = background.Get();
    // The ratio is compared exactly, so a reused row is laid out again only when the screen ratio
    // has changed.
    if (!back || ratio == currentRatio) return;
    currentRatio = ratio;
    const float r = ScreenRatio::Round4(ratio);
    float width = backgroundXInit, leftX = leftAnchoredXInit, rightX = rightAnchoredXInit;
    // At ratio 2 the width is 340 and the outer buttons sit at 28.2 and -28.2. At 1.7778 the same
    // lines give about 400 and 33, the default values, so the layout does not jump.
    if (r >= GlobalDefine::expectedRatio) {
        // Taller phones are narrower in canvas units: the row shrinks with the width.
        width = r * -270.f + 880.f;
        leftX = r * -21.6f + 71.4f;
        rightX = -leftX;
    }
    SetRectSize(*back, {width, back->size().y});
    for (const auto& left : levelButtonsLeft)
        if (engine::RectTransform* rect = left.Get()) rect->anchoredPosition.x = leftX;
    for (const auto& right : levelButtonsRight)
        if (engine::RectTransform* rect = right.Get()) rect->anchoredPosition.x = rightX;
}
