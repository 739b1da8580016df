/*
 * Builds the map's rows once and hands them to the base list, then restores the two fixed pieces
 * whenever a cell is created or moved. The overrides run the base step first, since SetSibling has
 * to act on the finished order.
 */
#include "ui/LevelMapScrollController.h"

#include <vector>

#include "engine/core/GameObject.h"

void ScrollController::OnEnable() {
    if (built) return;
    built = true;
    std::vector<ScrollItem> rows(kRowCount);
    // A row carries only its number, from which the cell works out its levels.
    for (int i = 0; i < kRowCount; ++i) rows[static_cast<std::size_t>(i)].count = i;
    SetCellData(std::move(rows));
}

void ScrollController::SetSibling() {
    if (engine::RectTransform* back = firstSiblingLock.Get()) back->gameObject()->SetAsFirstSibling();
    if (engine::RectTransform* front = lastSiblingLock.Get()) front->gameObject()->SetAsLastSibling();
}

void ScrollController::CreateCell(int index) {
    BaseController<ScrollItem>::CreateCell(index);
    SetSibling();
}

void ScrollController::MoveCellFirstToLast() {
    BaseController<ScrollItem>::MoveCellFirstToLast();
    SetSibling();
}

void ScrollController::MoveCellLastToFirst() {
    BaseController<ScrollItem>::MoveCellLastToFirst();
    SetSibling();
}
