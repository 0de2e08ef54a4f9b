// Frame cost of the tween manager: App::Step with 10,000 running tweens, and beside it the same eases
// in a plain loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/Tween.h"

namespace {

std::unique_ptr<engine::App> MakeApp() {
    engine::AppOptions options;
    options.clock = std::make_shared<engine::FakeClock>();
    options.seed = 1;
    return std::make_unique<engine::App>(options);
}

// Getter/setter float tweens that never end.
void BM_TweenFrameValues(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + (i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    for (auto _ : state) app->Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrameValues)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The value tweens above beside a plain loop that plays the same yoyo eases on the same values, each
// pair in one run: "ratio" is the frame with the tweens over the plain loop (the goal is 3 or less).
void BM_TweenValuesVsPlainEases(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count), plain(count), durations(count);
    std::vector<double> elapsed(count, 0.0);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        durations[i] = 0.5f + (i % 7) * 0.1f;
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, durations[i])
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    constexpr float dt = 1.0f / 60.0f;
    double tweens = 0, loop = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        app->Step(dt);
        const auto t1 = Clock::now();
        for (int i = 0; i < count; ++i) {
            elapsed[i] += dt;
            const double d = durations[i];
            const double k = std::floor(elapsed[i] / d);
            float t = static_cast<float>((elapsed[i] - k * d) / d);
            if (static_cast<long long>(k) & 1) t = 1.0f - t;
            plain[i] = engine::EaseFunction::Evaluate(engine::Ease::InOutSine, t);
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(plain.data());
        tweens += std::chrono::duration<double, std::micro>(t1 - t0).count();
        loop += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(values.data());
    const auto n = static_cast<double>(state.iterations());
    state.counters["tweens_us"] = tweens / n;
    state.counters["plain_us"] = loop / n;
    state.counters["ratio"] = loop > 0 ? tweens / loop : 0;
}
BENCHMARK(BM_TweenValuesVsPlainEases)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Target-bound moves on scene objects: the per-frame target check and world-position setter included.
void BM_TweenFrameTransforms(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("t");
        engine::Tweens::Move(go->GetTransform(), {1.0f * (i % 10), 2, 3}, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) app->Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrameTransforms)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three nested tweens each, so the nested drive path is measured too.
void BM_TweenFrameSequences(benchmark::State& state) {
    auto app = MakeApp();
    const int count = static_cast<int>(state.range(0)) / 3;
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        auto get = [v] { return *v; };
        auto set = [v](float x) { *v = x; };
        auto seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::To(get, set, 1, 0.3f))
            .Append(engine::Tweens::To(get, set, 2, 0.3f))
            .Append(engine::Tweens::To(get, set, 0, 0.3f))
            .SetLoops(-1);
    }
    for (auto _ : state) app->Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count * 3);
}
BENCHMARK(BM_TweenFrameSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
