// Frame cost of the tween manager: App::Step with 10,000 running tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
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
