// The game's set-up before its first frame, as the pet binary does it headless: the platform's stand-ins,
// the composition (every configuration asset and the pet's body), the context's start; then the first frame
// (the app bootstrap's first steps). Apart: the pet's body alone.
#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/ComposedGame.h"
#include "care/prefab/QuorbelineBody.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/PlatformServices.h"
#include "engine/testing/TestApp.h"

namespace {

// The composition as the pet binary runs it.
struct Start : PetBench::ComposedGame {
    void Compose() { ComposedGame::Compose("pet-start-up-bench"); }
};

// arg 0: up to the first frame; 1: through it.
void BM_SetUpBeforeTheFirstFrame(benchmark::State& state) {
    const bool withFrame = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<Start>();
        state.ResumeTiming();
        start->Compose();
        if (withFrame) start->app.Frame();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetUpBeforeTheFirstFrame)->Arg(0)->Arg(1)->ArgNames({"firstFrame"})->Unit(benchmark::kMillisecond);

void BM_LoadThePetsBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Game::Care::QuorbelineBody::Load(PET_ASSETS_DIR));
}
BENCHMARK(BM_LoadThePetsBody)->Unit(benchmark::kMillisecond);

}  // namespace
