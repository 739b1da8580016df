#pragma once
// The main screen's level map: a recycling list of a thousand rows of level buttons. Two optional pieces of
// the content stay in place whatever the list recycles: one drawn behind the rows (first child) and one
// drawn above them (last child).
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseController.h"
#include "ui/LevelMapScrollItem.h"

class ScrollController final : public BaseController<ScrollItem> {
public:
    static constexpr int kRowCount = 1000;

    engine::Ref<engine::RectTransform> firstSiblingLock;
    engine::Ref<engine::RectTransform> lastSiblingLock;

    // The rows are built the first time the map is shown, so a hidden main screen costs nothing.
    void OnEnable() override;
    void SetSibling();

protected:
    void CreateCell(int index) override;
    void MoveCellFirstToLast() override;
    void MoveCellLastToFirst() override;

private:
    bool built = false;
};
