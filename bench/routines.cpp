// What the frame's routine stage costs with a crowded board: 10,000 live routines (pop sequences, gauges,
// countdowns, pooled effects) each waiting a frame, all resumed in one frame. The goal is well under a
// millisecond per frame; read "per_frame" (seconds per frame) and "per_routine".
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {

constexpr int kRoutines = 10'000;

class Ticker final : public engine::Component {
public:
    long long ticks = 0;
    engine::Routine Co_Tick() {
        for (;;) {
            ++ticks;
            co_await engine::WaitFrame{};
        }
    }
};

// Routines spread over a few objects, as effects and popups each carry their own.
void BM_ResumeLiveRoutines(benchmark::State& state) {
    engine::Engine engine;  // headless, manual clock: frames cost only what runs in them
    const int objects = static_cast<int>(state.range(0));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < objects; ++i)
        tickers.push_back(engine::GameObject::Create("Ticker")->AddComponent<Ticker>());
    for (int i = 0; i < kRoutines; ++i) {
        Ticker* t = tickers[static_cast<size_t>(i % objects)];
        t->StartCoroutine(t->Co_Tick());
    }
    engine.Step();  // the first frame starts the components

    for (auto _ : state) engine.Step();

    long long ticks = 0;
    for (const Ticker* t : tickers) ticks += t->ticks;
    benchmark::DoNotOptimize(ticks);
    state.counters["per_frame"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_routine"] =
        benchmark::Counter(kRoutines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeLiveRoutines)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The same frame with no routine at all, so that the routine stage's share can be read off.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
