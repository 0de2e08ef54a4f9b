// Frame cost of the task scheduler: App::Step with 10,000 coroutines waiting on the frame loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/async/Async.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"

namespace {

std::unique_ptr<engine::App> MakeApp() {
    engine::AppOptions options;
    options.clock = std::make_shared<engine::FakeClock>();
    options.seed = 1;
    auto app = std::make_unique<engine::App>(options);
    app->Extension<engine::TaskScheduler>();
    return app;
}

engine::Task<> Wait(float seconds) { co_await engine::Delay(seconds); }

engine::Task<> EveryFrame(long* resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

engine::Task<> Poll(const int* flag) {
    co_await engine::WaitUntil([flag] { return *flag != 0; });
}

// Delays far in the future (never reached however many frames the benchmark runs), spread over many due
// times: a frame only looks at the earliest.
void BM_StepWithPendingDelays(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Wait(1.0e8f + 1000.0f * static_cast<float>(i % 997)).Forget();
    for (auto _ : state) app->Step(1.0f / 60.0f);
    state.counters["pending"] = static_cast<double>(engine::TaskScheduler::Current().PendingCount());
}
BENCHMARK(BM_StepWithPendingDelays)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every routine resumes each frame and waits again.
void BM_StepResumingEveryFrame(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    long resumes = 0;
    for (int i = 0; i < count; ++i) EveryFrame(&resumes).Forget();
    for (auto _ : state) app->Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_StepResumingEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// WaitUntil predicates polled once per frame.
void BM_StepPollingPredicates(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    int flag = 0;
    for (int i = 0; i < count; ++i) Poll(&flag).Forget();
    for (auto _ : state) app->Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepPollingPredicates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
