/*
 * Keeps a picture's count, per-piece flags and cleared state together as pieces are won.
 */
#include "meta/JigsawPlate.h"

JigsawPlate::JigsawPlate(bool cleared, int clearCount, int goalCount, std::vector<int> levelList, std::vector<int> clearList)
    : cleared(cleared), clearCount(clearCount), goalCount(goalCount), levelList(std::move(levelList)), clearList(std::move(clearList)) {}

void JigsawPlate::ClearedPiece(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= clearList.size()) return;
    if (clearList[static_cast<std::size_t>(index)] == 1) return;
    CountUp(index);
}

// The count stops at goalCount, and a cleared plate no longer changes. With a goal of 9, the step
// from 8 to 9 sets cleared.
void JigsawPlate::CountUp(int index) {
    if (cleared) return;
    if (clearCount < goalCount) ++clearCount;
    if (index >= 0 && static_cast<std::size_t>(index) < clearList.size()) clearList[static_cast<std::size_t>(index)] = 1;
    cleared = IsCleared();
}
