#include "game/GameManager.h"

void GameManager::NextTurn(bool) {
    if (nextTurning) return;
    popCount = 0;
}
