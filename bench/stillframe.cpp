// What a frame costs when little or nothing on the screen changes, as the app runs it (the step, then the
// screen shows it) on the software renderer at 720 x 1280:
//   - a still frame (the clock stopped, so nothing moves) on the main screen of a returning player, in level 1,
//     and on a level whose 11 columns and 40 rows are all bubbles: the update of every object, the drawing
//     calls told and compared with the last frame's, nothing drawn. Goal: under 0.3 ms.
//   - a frame with one bubble in flight on that full board, drawn as the screen draws it (the bubble's
//     rectangles and what lies under them), and the same frames drawn whole: the first is to cost a small
//     fraction of the second.
// `pixels` is how many pixels a frame drew again, on average.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchScreens.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"

namespace {

using namespace benchscreens;

// Steps the frames `state` asks for on `renderer`, each shown; the clock stands still.
void TimeStillFrames(benchmark::State& state, Run& run, engine::OffscreenRenderer& renderer) {
    run.engine->StepFrames(60);  // what was still moving comes to rest
    run.clock->SetFrameStep(0);
    run.engine->Step();
    renderer.Present();
    int64_t pixels = 0;
    for (auto _ : state) {
        run.engine->Step();
        renderer.Present();
        pixels += renderer.lastFrame().pixels;
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

// A still frame of the shipped game: `load` starts it on a store that `save` prepared, `ready` says when
// the screen has come up.
template <class Save, class Load, class Ready>
void TimeStillGameScreen(benchmark::State& state, const char* name, Save save, Load load, Ready ready) {
    engine::Log::SetEchoToStderr(false);
    const fs::path data = Scratch(name);
    engine::Application::SetPaths({data.string(), PLIMBERRY_SOURCE_DIR "/Resources", PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "LevelData";
    {
        Run saved(data);
        save();
    }
    {
        engine::OffscreenRenderer renderer(kWidth, kHeight);
        engine::SetCurrentRenderer(&renderer);
        Run run(data);
        scenes::RegisterScenes();
        load();
        if (run.StepUntil(ready)) TimeStillFrames(state, run, renderer);
        else state.SkipWithError("the screen never came up");
        run.engine.reset();
        engine::SetCurrentRenderer(nullptr);
    }
    fs::remove_all(data);
}

// A returning player who has cleared 12 levels.
void BM_StillFrameOnTheMainScreen(benchmark::State& state) {
    TimeStillGameScreen(
        state, "still-main",
        [] {
            UserData::SaveData("FIRST_START", false);
            UserData::SaveData("CLEAR_LEVEL", 12);
        },
        [] { engine::SceneManager::LoadScene("01.TitleScene"); }, MainIsInteractive);
}
BENCHMARK(BM_StillFrameOnTheMainScreen)->Unit(benchmark::kMicrosecond);

void BM_StillFrameInLevelOne(benchmark::State& state) {
    TimeStillGameScreen(state, "still-level", [] {}, [] { scenes::LoadGameSceneAtLevel(1); }, Playable);
}
BENCHMARK(BM_StillFrameInLevelOne)->Unit(benchmark::kMicrosecond);

void BM_StillFrameOfAFullBoard(benchmark::State& state) {
    const fs::path resources = FullLevelResources();
    const fs::path data = Scratch("still-full");
    {
        engine::OffscreenRenderer renderer(kWidth, kHeight);
        engine::SetCurrentRenderer(&renderer);
        if (std::unique_ptr<Run> run = StartFullLevel(resources, data)) TimeStillFrames(state, *run, renderer);
        else state.SkipWithError("the level never became playable");
        engine::SetCurrentRenderer(nullptr);
    }
    fs::remove_all(resources);
    fs::remove_all(data);
}
BENCHMARK(BM_StillFrameOfAFullBoard)->Unit(benchmark::kMicrosecond);

// Pressed a little to one side, dragged round to `degrees` from the shooter's right and let go there, as a
// finger fires; true once the bubble is on its way.
bool Fire(Run& run, float degrees) {
    const BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
    const auto screenAt = [&](float d) {
        const engine::Vector3 at = shooter->transform()->position();
        const float radians = d * 3.14159265f / 180.f;
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
        return engine::Vector2{p.x, p.y};
    };
    engine::ScriptedInput::PointerDown(screenAt(degrees + 20));
    run.engine->Step();
    engine::ScriptedInput::PointerMove(screenAt(degrees + 10));
    run.engine->Step();
    engine::ScriptedInput::PointerMove(screenAt(degrees));
    run.engine->StepFrames(2);
    engine::ScriptedInput::PointerUp(screenAt(degrees));
    return run.StepUntil([&] { return shooter->isShooting; }, 10);
}

// Each timed frame is one in which a fired bubble flies, on a board of 36 full rows; between shots (untimed) the turn ends and the next
// bubble is fired, by turns to the left and the right.
void TimeFramesOfABubbleInFlight(benchmark::State& state, bool whole) {
    // The last rows are left free for the shots to land in.
    const fs::path resources = FullLevelResources(kRows - 4);
    const fs::path data = Scratch(whole ? "flight-whole" : "flight");
    {
        engine::OffscreenRenderer renderer(kWidth, kHeight);
        engine::SetCurrentRenderer(&renderer);
        std::unique_ptr<Run> run = StartFullLevel(resources, data);
        const BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
        int shots = 0;
        int64_t pixels = 0;
        const auto inFlight = [&] { return shooter->isShooting; };
        for (auto _ : state) {
            if (!run || !inFlight()) {
                state.PauseTiming();
                const bool fired = run && run->StepUntil(Playable) && Fire(*run, shots++ % 2 == 0 ? 80.f : 100.f);
                renderer.Present();
                state.ResumeTiming();
                if (!fired) {
                    state.SkipWithError("no bubble was fired");
                    break;
                }
            }
            if (whole) renderer.RedrawWhole();
            run->engine->Step();
            renderer.Present();
            pixels += renderer.lastFrame().pixels;
        }
        state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
        state.counters["shots"] = shots;
        run.reset();
        engine::SetCurrentRenderer(nullptr);
    }
    fs::remove_all(resources);
    fs::remove_all(data);
}

void BM_FrameOfABubbleInFlightOnAFullBoard(benchmark::State& state) { TimeFramesOfABubbleInFlight(state, false); }
void BM_FrameOfABubbleInFlightOnAFullBoardDrawnWhole(benchmark::State& state) { TimeFramesOfABubbleInFlight(state, true); }
BENCHMARK(BM_FrameOfABubbleInFlightOnAFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_FrameOfABubbleInFlightOnAFullBoardDrawnWhole)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
