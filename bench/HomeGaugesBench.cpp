// The home scene's frame on the mood context with its gauges, arrows and coin bar over the need screens,
// the needs draining faster than in play so that each gauge crosses a whole percent every twenty frames.
#include <benchmark/benchmark.h>

#include "bench/HomeBindings.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/needs/AbstractProperty.h"

namespace {

using Game::Commands::Gameplay::Contexts::ApplyMoodContext;
using Game::Home::Testing::ContextsTestBed;

constexpr float kDrainPerFrame = 0.0005f;

void BM_HomeFrameWithGaugesOnDrainingNeeds(benchmark::State& state) {
    ContextsTestBed bed{{.withPet = true}};
    const Bench::HomeBindings game(bed);
    bed.tutorial->completed.insert(::Services::Tutorial::TutorialStep::EnergyContext);
    bed.LoadHome([&game](engine::Container& c) { game.Bind(c); });
    bed.Execute<ApplyMoodContext>();
    bed.Frames(10);
    const auto& needs = bed.properties->PropertiesSet();
    for (auto _ : state) {
        for (const auto& need : needs) {
            // Refilled before empty, so the gauges keep moving.
            need->UpdateLevelValue(need->Progress() < 0.05f ? 0.9f : -kDrainPerFrame);
        }
        bed.Frames(1);
    }
}
BENCHMARK(BM_HomeFrameWithGaugesOnDrainingNeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
