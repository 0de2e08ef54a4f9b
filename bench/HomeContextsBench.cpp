// The home scene with its contexts, one context scene loaded (mood, which squeezes the pet): one frame
// without drawing, and a switch to satiety and back (the mood scene unloaded and loaded again).
#include <benchmark/benchmark.h>

#include "bench/HomeBindings.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/testing/ContextsTestBed.h"

namespace {

using Game::Commands::Gameplay::Contexts::ApplyMoodContext;
using Game::Commands::Gameplay::Contexts::ApplySatietyContext;
using Game::Home::Testing::ContextsTestBed;

struct HomeWithMood {
    ContextsTestBed bed{{.withPet = true}};
    Bench::HomeBindings game{bed};
    HomeWithMood() {
        bed.LoadHome([this](engine::Container& c) { game.Bind(c); });
        bed.Execute<ApplyMoodContext>();
        bed.Frames(10);
    }
};

void BM_HomeFrameWithTheMoodScene(benchmark::State& state) {
    HomeWithMood home;
    for (auto _ : state) home.bed.Frames(1);
}
BENCHMARK(BM_HomeFrameWithTheMoodScene)->Unit(benchmark::kMicrosecond);

void BM_HomeSwitchToSatietyAndBack(benchmark::State& state) {
    HomeWithMood home;
    for (auto _ : state) {
        home.bed.Execute<ApplySatietyContext>();
        home.bed.Execute<ApplyMoodContext>();
    }
}
BENCHMARK(BM_HomeSwitchToSatietyAndBack)->Unit(benchmark::kMillisecond);

}  // namespace
