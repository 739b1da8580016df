#include "game/GameManager.h"

#include "foundation/Debug.h"

void GameManager::LevelClear() {
    // A clearing shot can reach the goal count more than once (a popped UFO counts the goals again): the
    // level clears once.
    if (clear) return;
    clear = true;
    if (showLog) Debug::Log("LevelClear : {0}", level);
}
