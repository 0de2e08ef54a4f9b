// One garden frame with eight pots in every stage, headless: the pots' checks, countdowns and sway.
#include <memory>

#include <benchmark/benchmark.h>

#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/testing/GardenTestBed.h"

namespace {

using Game::MiniGames::Garden::GardenPlantBehaviour;
using Game::MiniGames::Garden::Memento::DefaultPlantMemento;
using Game::MiniGames::Garden::Memento::PlantStateType;

// Fills seven of the eight pots through mementos, lets the garden run ten frames untimed, then
// times single frames. The stages repeat every four pots, and as the last pot is skipped, harvest
// appears once and the other three stages twice.
void BM_GardenFrameWithEightPots(benchmark::State& state) {
    Game::MiniGames::Garden::Testing::GardenTestBed bed;
    const PlantStateType types[] = {PlantStateType::SproutState, PlantStateType::FloweringState,
                                    PlantStateType::GrowthState, PlantStateType::HarvestState};
    for (int i = 0; i < 8; ++i) {
        GardenPlantBehaviour* pot = bed.Pot(i);
        if (i == 7) continue;  // one stays empty
        DefaultPlantMemento memento;
        const auto now = GardenPlantBehaviour::Now();
        const double hoursAgo = 3.0 + 7.0 * (i % 4);
        // The two times lie 24 hours apart around now: pot 1 gets 10 hours ago and 14 hours ahead,
        // while pot 3 gets 24 hours ago and exactly now.
        memento.state = {types[i % 4], now.AddSeconds(-hoursAgo * 3600), now.AddSeconds((24 - hoursAgo) * 3600),
                         i == 2, true};
        pot->Restore(memento);
    }
    bed.app.Frames(10);
    for (auto _ : state) bed.app.Frame();
}
BENCHMARK(BM_GardenFrameWithEightPots);

}  // namespace
