// What building the board's cell store costs: the game scene's 64 x 64 store made from its 16 grid blocks
// (4096 cells with their colliders and sprite renderers, the roof colliders, the neighbour links), with the
// loader's pauses taken out of the figure: the manual clock moves 0.1 s a frame, so every pause is over at
// the next frame and only the work of the frames is timed. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/PoolManager.h"
#include "scenes/Scenes.h"

namespace {

std::unique_ptr<engine::Engine> GameScene() {
    engine::Log::SetEchoToStderr(false);
    engine::EngineOptions options;
    options.headless = true;
    options.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 10, 12, 0, 0}, 0.1);
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    CSVReader::isLevelEditor = false;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
    engine->Step();
    return engine;
}

void BM_GridBuild64x64(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::Engine> engine = GameScene();
        CellMaker* maker = engine::FindObjectOfType<CellMaker>(true);
        state.ResumeTiming();
        maker->CreateGrid(64, 64);
        for (frames = 0; maker->isGridLoading && frames < 1000; ++frames) engine->Step();
        benchmark::DoNotOptimize(engine::FindObjectOfType<PoolManager>(true)->cellControlPool.data());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GridBuild64x64)->Unit(benchmark::kMillisecond);

}  // namespace
