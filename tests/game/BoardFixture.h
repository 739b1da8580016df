#pragma once
// A game test with a cell store of 64 x 64 cells on a pool manager, and level files made in memory.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/CellControl.h"
#include "game/CellStore.h"
#include "game/LevelData.h"
#include "game/LevelFields.h"
#include "game/PoolManager.h"
#include "tests/support/TestEngine.h"

class BoardTest : public EngineTest {
protected:
    BoardTest() {
        engine::GameObject* holder = engine::GameObject::Create("PoolManager");
        pool = holder->AddComponent<PoolManager>();
        grid = engine::GameObject::Create("CellBox");
        CellStore::AddRows(*pool, grid, CellStore::kStartRows);
    }

    CellControl& Cell(int number) { return *pool->cellControlPool.at(number); }

    // A level of `gridX` x `gridY` whose cells are all `fill`.
    static LevelData MakeLevel(int gridX, int gridY, CellCode fill = CellCode{}) {
        LevelData level;
        level.level = 1;
        level.gridX = gridX;
        level.gridY = gridY;
        level.cells.assign(static_cast<std::size_t>(gridX * gridY), fill);
        level.bubbleCount = 30;
        level.launchColors = {0, 1};
        level.starScore = {100, 200, 300};
        level.starMax = 400;
        return level;
    }

    PoolManager* pool = nullptr;
    engine::GameObject* grid = nullptr;
    LevelFields level;
    ShooterLevelFields shooter;
};
