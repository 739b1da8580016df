// What a shot's rules cost on the largest board, 64 x 64 cells all holding a bubble: the match search from
// the landing cell, its group taken off the board, then the connectivity check over the whole store and the
// drop of whatever lost the roof. The goal is under 100 microseconds a shot.
//   "BandDrop": the group is the whole second row, so the 62 rows below it (3968 bubbles) drop at once.
//     Goal: within 8 ms, half a frame.
//   "SmallGroup": a group of six on a full board; nothing drops, the store is still walked whole.
// Without falling copies in the scene, a dropped bubble's copy is not placed: its cost is the copies' own.
//   "BandDropInScene": the band in the game scene, where the first dropped bubbles take the scene's falling
//     copies and the rest are booked without one; the slowest of the frames that follow until every copy
//     has gone is reported as "worstFrameUs" (no drawing: the frame benchmark measures that).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/CellStore.h"
#include "game/GameManager.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kSize = 64;

// A 64 x 64 level full of bubbles of the colour `colorAt` gives each cell, loaded into `pool`'s store.
void LoadFullLevel(int (*colorAt)(int row, int column), PoolManager& pool, LevelFields& level,
                   ShooterLevelFields& shooter, CellMaker* maker = nullptr) {
    LevelData data;
    data.gridX = kSize;
    data.gridY = kSize;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) data.cells.push_back(CellCode{true, -1, -1, colorAt(row, column), -1});
    data.bubbleCount = 40;
    data.launchColors = {0, 1};
    data.starScore = {1000, 2000, 3000};
    data.starMax = 4000;
    LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, level, shooter, pool, maker);
}

// One shot's rules from the cell `start`, already holding the shot's colour.
void Shot(CellManager& manager, PoolManager& pool, CellControl& start) {
    manager.BeginSearch(start);
    manager.cellPopCount = manager.GrowRings();
    for (const auto& ring : pool.colorPopCellPool) {
        if (ring.empty()) break;
        for (CellControl* cell : ring) cell->Pop();
    }
    manager.UnconnectedCellCheck();
}

// Puts every bubble of the level back for the next shot.
void Refill(PoolManager& pool, const LevelFields& level) {
    for (CellControl* cell : pool.cellControlPool) {
        if (cell->BubbleOn || cell->gridX >= level.gridSizeX || cell->gridY >= kSize) continue;
        cell->BubbleOn = true;
        cell->CellSet();
    }
}

// Row 1 is the group; every other bubble is of another colour, so nothing else joins.
int BandColor(int row, int column) { return row == 1 ? 0 : 1 + (row + column) % 5; }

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
        GameManager* game = GameManager::Instance();
        game->cellManager = manager;
        game->poolManager = pool;
        LoadFullLevel(colorAt, *pool, *game, shooter);
        level = game;
    }

    std::unique_ptr<engine::Engine> engine;
    PoolManager* pool = nullptr;
    CellManager* manager = nullptr;
    const LevelFields* level = nullptr;
    ShooterLevelFields shooter;
};

// Shots from cell `start`, the board refilled between them outside the timing.
void RunShots(benchmark::State& state, Board& board, int start) {
    CellControl& cell = *board.pool->cellControlPool[static_cast<std::size_t>(start)];
    for (auto _ : state) {
        Shot(*board.manager, *board.pool, cell);
        state.PauseTiming();
        benchmark::DoNotOptimize(board.manager->lastDropCount);
        Refill(*board.pool, *board.level);
        state.ResumeTiming();
    }
    state.counters["group"] = board.manager->cellPopCount;
    state.counters["dropped"] = board.manager->lastDropCount;
}

void BM_MatchDrop64x64_BandDrop(benchmark::State& state) {
    Board board(BandColor);
    RunShots(state, board, kSize);
}
BENCHMARK(BM_MatchDrop64x64_BandDrop)->Unit(benchmark::kMicrosecond);

void BM_MatchDrop64x64_SmallGroup(benchmark::State& state) {
    // Colours change every three cells along a row and every two rows: the landing cell's group is six.
    Board board([](int row, int column) { return (column / 3 + row / 2) % 6; });
    RunShots(state, board, 40 * kSize + 31);
}
BENCHMARK(BM_MatchDrop64x64_SmallGroup)->Unit(benchmark::kMicrosecond);

void BM_MatchDrop64x64_BandDropInScene(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine run(std::move(options));
    CSVReader::isLevelEditor = false;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
    run.Step();
    CellMaker* maker = engine::FindObjectOfType<CellMaker>(true);
    maker->CreateGrid(kSize, kSize);
    for (int frames = 0; (maker->isGridLoading || maker->isLoading) && frames < 3000; ++frames) run.Step();
    PoolManager& pool = *engine::FindObjectOfType<PoolManager>(true);
    CellManager& manager = *engine::FindObjectOfType<CellManager>(true);
    LevelFields& level = *GameManager::Instance();
    ShooterLevelFields shooter;
    LoadFullLevel(BandColor, pool, level, shooter, maker);
    maker->SetCellBoxPosition(kSize);
    run.Step();

    CellControl& start = *pool.cellControlPool[kSize];
    constexpr int kFramesAfter = 180;  // the copies fall, score, fade and go within three seconds
    double worstFrame = 0;
    for (auto _ : state) {
        Shot(manager, pool, start);
        state.PauseTiming();
        for (int frame = 0; frame < kFramesAfter; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            run.Step();
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - before;
            worstFrame = std::max(worstFrame, took.count());
        }
        Refill(pool, level);
        state.ResumeTiming();
    }
    state.counters["dropped"] = manager.lastDropCount;
    state.counters["worstFrameUs"] = worstFrame;
}
BENCHMARK(BM_MatchDrop64x64_BandDropInScene)->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
