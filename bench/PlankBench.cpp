// One plank frame offscreen: 9 towers with 9 planks laid across them, 4 companions walking behind the pet
// and the display over it.
#include <benchmark/benchmark.h>

#include "engine/core/Transform.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CompanionCharacter.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/testing/PlankTestBed.h"

namespace {

using namespace Game::MiniGames::Plank;

// Sets up a plank game on the test bed and times its frames without a test runner. The benchmark
// therefore makes the calls itself, in a fixed order: Prepare builds the towers, planks and
// companions, Walk sends the companions off, Frame is the timed part and Finish tears the bed
// down.
class PlankFrame final : public Testing::PlankTestBed {
public:
    // Empty because no test runs here; the override lets the benchmark create the fixture
    // directly.
    void TestBody() override {}
    void Prepare() {
        BeginPlank(7);
        StartPlank();
        auto spawner = Get<Managers::BuildingsSpawner>();
        auto straps = Get<Managers::StrapController>();
        for (int i = 0; i < 9; ++i) {
            const bool left = i % 2 == 1;
            // The strap starts at the second building as it stands before the next one is spawned,
            // so this order matters.
            straps->CreateStrap(spawner->BuildingSecond()->GetTransform()->GetPosition(), left);
            spawner->SpawnBuilding(20, left, false);
            Behaviours::Strap* strap = straps->Instance();
            strap->ActivatePlank(false);
            // 80 steps of 0.22 ask for 17.6 in total.
            for (int g = 0; g < 80; ++g) strap->ExtrudeStrap(0.22f, true);
            // Not awaited: the loop goes on at once, and the two seconds at the end of Prepare
            // leave time for the rotation.
            strap->RotateStrap(0.01f, engine::Ease::Linear).Forget();
        }
        auto companions = Get<Managers::PlankCompanionManager>();
        for (int i = 0; i < 4; ++i) companions->SpawnCompanion({0, 0, 6.0f * static_cast<float>(i + 1)}, nullptr);
        app.Seconds(2);
    }
    void Walk() {
        for (const auto& c : Get<Managers::PlankCompanionManager>()->ActiveCharacters())
            if (Behaviours::CompanionCharacter* companion = c.Get()) {
                // Keeps x and crosses to the far side: a companion at z = 6 heads for -30, one at
                // z = -6 for 30.
                const engine::Vector3 at = companion->GetTransform()->GetPosition();
                engine::StartRoutine(*companion, companion->Move({at.x, 0, at.z > 0 ? -30.0f : 30.0f}));
            }
    }
    void Frame() { app.Frame(); }
    void Finish() { TearDown(); }
};

void BM_PlankFrameWithNineTowersNinePlanksAndFourCompanions(benchmark::State& state) {
    PlankFrame frame;
    frame.Prepare();
    frame.Walk();
    for (auto _ : state) frame.Frame();
    frame.Finish();
}
BENCHMARK(BM_PlankFrameWithNineTowersNinePlanksAndFourCompanions);

}  // namespace
