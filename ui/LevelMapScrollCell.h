#pragma once
// One row of the level map: a fixed number of level buttons, left to right. Row r shows the levels from
// r x N - 2, so the map's first row opens with two empty places before level 1. On screens taller than
// 16:9 the row narrows and its outer buttons move in, keeping the row inside the narrower screen.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseCell.h"
#include "ui/LevelMapScrollItem.h"

class GameManager;
class LevelButtonManager;

class ScrollCell final : public BaseCell<ScrollItem> {
public:
    std::vector<engine::Ref<LevelButtonManager>> levelButtonManagers;  // left to right
    std::vector<engine::Ref<engine::RectTransform>> levelButtonsLeft;
    std::vector<engine::Ref<engine::RectTransform>> levelButtonsRight;
    GameManager* gameManager = nullptr;
    engine::Ref<engine::RectTransform> background;
    float currentRatio = 1.7778f;  // the screen ratio the row was last laid out for
    float backgroundXInit = 400;
    float leftAnchoredXInit = 33;
    float rightAnchoredXInit = -33;

    void Awake() override;
    void OnDestroy() override;
    void UpdateContent(const ScrollItem& item) override;

    // Lays the row out for the screen's current ratio.
    void ResolutionSet();
    // Lays the row out for a screen of that height-to-width ratio.
    void ResolutionSet(float ratio);
    void FindReference();

    // The level of slot `slot` in row `row` of a map with `perRow` buttons a row (0 or less: an empty place).
    static int LevelAt(int row, int slot, int perRow) { return row * perRow + slot - 2; }
};
