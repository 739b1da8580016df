/*
 * Takes a bubble off the board and starts the connectivity floods, which CellManager carries out.
 * Drop first copies the cell's look into a FallingBubble for DropBubbleControl to launch, then
 * empties the cell and refreshes it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/DropBubbleControl.h"

void CellControl::ConnectedCheck() {
    if (CellManager* manager = Manager()) manager->FloodFrom(*this, CellManager::RoofLinked);
}

void CellControl::CloudConnectedCheck() {
    if (CellManager* manager = Manager()) manager->FloodFrom(*this, CellManager::CloudLinked);
}

// The bubble test comes first, so an empty cell doesn't look up the manager.
bool CellControl::Drop() { return BubbleOn && Drop(Manager()); }

bool CellControl::Drop(CellManager* manager) {
    if (!BubbleOn) return false;
    // Without a free copy the bubble still leaves the board; only its fall is not shown.
    if (manager && manager->poolManager) {
        FallingBubble falling;
        falling.dropType = FallingBubble::Dropped;
        if (gameObject()) falling.position = gameObject()->transform()->position();
        falling.colorNum_0 = colorNumber[0];
        // The label and the marker's state must be read before CellSet below, which clears one and
        // hides the other.
        falling.countBubbleLabel = countBubbleLabel;
        falling.blackHoleShown = blackHole && blackHole->activeSelf();
        // Other kinds may still hold an old second colour, so only a duet passes it on.
        falling.colorNum_1 = specialBubbleNumber[0] == static_cast<int>(BaseSpecialType::duet) ? colorNumber[1] : -1;
        falling.baseKind = specialBubbleNumber[0];
        falling.overlayKind = specialBubbleNumber[1];
        falling.specialCount = specialCount;
        if (manager->fallingCopySearchFrom >= 0)
            DropBubbleControl::Launch(falling, *manager->poolManager, manager->fallingCopySearchFrom);
        else
            DropBubbleControl::Launch(falling, *manager->poolManager);
    }
    BubbleOn = false;
    CellSet();
    return true;
}
