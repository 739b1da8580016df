#include "game/CellControl.h"
#include "game/CellManager.h"

void CellControl::GlueColorPop() {
    CellManager* manager = Manager();
    if (!manager) return;
    // The landing search passes over glue of the shot's colour: a shot that touches its colour only through
    // glue sticks without popping.
    manager->glueColorPopCheck = true;
    // Until now the shot's count holds the clouds it popped on landing; the search counts the group anew.
    manager->landingCloudPopCount = manager->cellPopCount;
    manager->BeginSearch(*this);
    manager->cellPopCount = manager->GrowRings();
    manager->glueColorPopCheck = false;
    if (manager->cellPopCount > 1)
        ColorPop();
    else
        manager->EndTurn();
}

void CellControl::ColorPop() {
    CellManager* manager = Manager();
    if (!manager) return;
    manager->BeginSearch(*this);
    manager->cellPopCount = manager->GrowRings();
    if (manager->cellPopCount > 2)
        manager->ColorPop();
    else
        manager->EndTurn();
}

void CellControl::AddColorPopListStart() {
    if (CellManager* manager = Manager()) manager->GrowRings();
}

void CellControl::AddColorPopList(int num) {
    CellManager* manager = Manager();
    if (!manager) return;
    for (int i = 0; i < 6; ++i) manager->AddPopList(*this, i, num);
}

void CellControl::AddPopList(int i, int num) {
    if (CellManager* manager = Manager()) manager->AddPopList(*this, i, num);
}
