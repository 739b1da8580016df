// What one whole frame of play costs: the update of every object and the software render at 720 x 1280,
// on an 11-column level whose 40 rows are all bubbles, started through the developer start and held with
// the pointer down so that the guide line and the landing prediction are redrawn every frame too. Each frame
// is drawn whole, as a frame that changed most of the screen is.
// Goal: under 4 ms median, a quarter of the 60 fps budget.
#include <benchmark/benchmark.h>

#include "bench/BenchScreens.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"

namespace {

using namespace benchscreens;

void BM_WholeFrameOfAFullBoard(benchmark::State& state) {
    const fs::path resources = FullLevelResources();
    const fs::path data = Scratch("frame-data");
    {
        std::unique_ptr<Run> run = StartFullLevel(resources, data);
        if (!run) {
            state.SkipWithError("the level never became playable");
            return;
        }
        // The pointer held up and to the right of the shooter: the player aims every frame.
        BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
        const engine::Vector3 at = shooter->transform()->position();
        const engine::Vector3 aim = engine::Camera::main()->WorldToScreenPoint({at.x + 3, at.y + 5, 0});
        engine::ScriptedInput::PointerDown({aim.x, aim.y});
        run->engine->Step();

        engine::OffscreenRenderer renderer(kWidth, kHeight);
        engine::SetCurrentRenderer(&renderer);
        for (auto _ : state) {
            renderer.RedrawWhole();
            run->engine->Step();
            renderer.Present();
        }
        engine::SetCurrentRenderer(nullptr);
        engine::ScriptedInput::PointerUp({aim.x, aim.y});
    }
    fs::remove_all(resources);
    fs::remove_all(data);
}
BENCHMARK(BM_WholeFrameOfAFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
