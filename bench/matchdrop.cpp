// What a shot's rules cost on the largest board, 64 x 64 cells all holding a bubble: the match search from
// the landing cell, its group taken off the board, then the connectivity check over the whole store and the
// drop of whatever lost the roof. The goal is under 100 microseconds a shot.
//   "BandDrop": the group is the whole second row, so the 62 rows below it (3968 bubbles) drop at once.
//   "SmallGroup": a group of six on a full board; nothing drops, the store is still walked whole.
// Without falling copies in the scene, a dropped bubble's copy is not placed: its cost is the copies' own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/CSVReader.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/CellStore.h"
#include "game/GameManager.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"

namespace {

struct Board {
    explicit Board(int (*colorAt)(int row, int column)) {
        engine::Log::SetEchoToStderr(false);
        engine::EngineOptions options;
        options.headless = true;
        engine = std::make_unique<engine::Engine>(std::move(options));
        pool = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        CellStore::AddRows(*pool, engine::GameObject::Create("CellBox"), CellStore::kStartRows);
        manager = engine::GameObject::Create("CellManager")->AddComponent<CellManager>();
        manager->poolManager = pool;
        manager->Initialize();
        // The board plays the level the game manager holds (a stand-in with its defaults here).
        game = GameManager::Instance();
        game->cellManager = manager;
        game->poolManager = pool;

        LevelData data;
        data.gridX = 64;
        data.gridY = 64;
        for (int row = 0; row < 64; ++row)
            for (int column = 0; column < 64; ++column) data.cells.push_back(CellCode{true, -1, -1, colorAt(row, column), -1});
        data.bubbleCount = 40;
        data.launchColors = {0, 1};
        data.starScore = {1000, 2000, 3000};
        data.starMax = 4000;
        LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, *game, shooter, *pool);
    }

    // One shot's rules from the cell `start`, already holding the shot's colour.
    void Shot(CellControl& start) {
        manager->BeginSearch(start);
        manager->cellPopCount = manager->GrowRings();
        for (const auto& ring : pool->colorPopCellPool) {
            if (ring.empty()) break;
            for (CellControl* cell : ring) cell->Pop();
        }
        manager->UnconnectedCellCheck();
    }

    // Puts every bubble back for the next shot.
    void Refill() {
        for (CellControl* cell : pool->cellControlPool) {
            if (cell->BubbleOn || cell->gridX >= game->gridSizeX) continue;
            cell->BubbleOn = true;
            cell->CellSet();
        }
    }

    std::unique_ptr<engine::Engine> engine;
    PoolManager* pool = nullptr;
    CellManager* manager = nullptr;
    GameManager* game = nullptr;
    ShooterLevelFields shooter;
};

// Shots from cell `start`, the board refilled between them outside the timing.
void RunShots(benchmark::State& state, Board& board, int start) {
    CellControl& cell = *board.pool->cellControlPool[static_cast<std::size_t>(start)];
    for (auto _ : state) {
        board.Shot(cell);
        state.PauseTiming();
        benchmark::DoNotOptimize(board.manager->lastDropCount);
        board.Refill();
        state.ResumeTiming();
    }
    state.counters["group"] = board.manager->cellPopCount;
    state.counters["dropped"] = board.manager->lastDropCount;
}

void BM_MatchDrop64x64_BandDrop(benchmark::State& state) {
    // Row 1 is the group; every other bubble is of another colour, so nothing else joins.
    Board board([](int row, int column) { return row == 1 ? 0 : 1 + (row + column) % 5; });
    RunShots(state, board, 64);
}
BENCHMARK(BM_MatchDrop64x64_BandDrop)->Unit(benchmark::kMicrosecond);

void BM_MatchDrop64x64_SmallGroup(benchmark::State& state) {
    // Colours change every three cells along a row and every two rows: the landing cell's group is six.
    Board board([](int row, int column) { return (column / 3 + row / 2) % 6; });
    RunShots(state, board, 40 * 64 + 31);
}
BENCHMARK(BM_MatchDrop64x64_SmallGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
