#pragma once
// What a falling copy takes of the bubble that leaves the board.
#include <string>

#include "engine/core/Math.h"

struct FallingBubble {
    enum Kind { Dropped = 0, ClearBonus = 1, Swallowed = 2 };
    int dropType = Dropped;
    engine::Vector3 position;
    int colorNum_0 = -1;
    int colorNum_1 = -1;  // the second colour of a duet, else -1
    int baseKind = -1;
    int overlayKind = -1;
    int specialCount = -1;
    std::string countBubbleLabel;
    bool blackHoleShown = false;
};
