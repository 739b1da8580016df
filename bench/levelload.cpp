// What a level start costs the board: the level file of a 64 x 64 level (4096 cell codes, the largest a
// level may be) read as CSV and written into the cell store of 4096 cells. The goal is well under 1 ms, so
// that the load at full black never shows. "FromText" starts from the file's text in memory; "FromShipped"
// loads the widest shipped level from Resources/ as the game does, file read included.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/LevelFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "game/CellStore.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"

namespace {

struct Board {
    Board() {
        engine::Log::SetEchoToStderr(false);
        engine::EngineOptions options;
        options.headless = true;
        engine = std::make_unique<engine::Engine>(std::move(options));
        pool = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        CellStore::AddRows(*pool, engine::GameObject::Create("CellBox"), CellStore::kStartRows);
    }
    std::unique_ptr<engine::Engine> engine;
    PoolManager* pool = nullptr;
    LevelFields level;
    ShooterLevelFields shooter;
};

std::string WideLevelText() {
    LevelData data;
    data.gridX = 64;
    data.gridY = 64;
    for (int i = 0; i < 64 * 64; ++i) data.cells.push_back(CellCode{i % 9 != 0, i % 50 == 0 ? 2 : -1, i % 37 == 0 ? 5 : -1, i % 6, i % 50 == 0 ? (i + 1) % 6 : -1});
    data.bubbleCount = 40;
    data.launchColors = {0, 1, 2};
    data.starScore = {1000, 2000, 3000};
    data.starMax = 4000;
    return LevelFileWriter::ToText(data);
}

void BM_LevelLoad64x64_FromText(benchmark::State& state) {
    Board board;
    const std::string text = WideLevelText();
    for (auto _ : state) {
        LevelSetResult result = LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(text), true, board.level, board.shooter, *board.pool);
        if (!result.loaded) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(board.level.cellData.data());
    }
}
BENCHMARK(BM_LevelLoad64x64_FromText)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad64x64_FromShipped(benchmark::State& state) {
    Board board;
    engine::Application::SetPaths({".", PLIMBERRY_SOURCE_DIR "/Resources", PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::levelFolder = "LevelData";
    const int wide = 316;  // the 64-column picture
    for (auto _ : state) {
        LevelSetResult result = LevelLoader::LevelSet(wide, true, board.level, board.shooter, *board.pool);
        if (!result.loaded) state.SkipWithError(result.error.c_str());
    }
}
BENCHMARK(BM_LevelLoad64x64_FromShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
