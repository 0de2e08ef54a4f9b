// One level map frame: 25 stones with their numbers and pictures, the breathing islands' blend shapes, the
// drifting water and the pet, headless and drawn offscreen.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "progression/levelmap/LevelMapScene.h"
#include "progression/levelmap/testing/LevelMapFakes.h"

namespace {

// Both level map benchmarks run through here and differ only in whether an offscreen target is set
// up first. The services the scene needs are bound before the project starts, and the scene is
// loaded only after that. Loading and settling happen before the timed loop, which runs nothing
// but whole frames.
void MapFrame(benchmark::State& state, bool offscreen) {
    engine::testing::TestApp app;
    if (offscreen) {
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // Without a usable target the run is reported as skipped, with the reason. Returning here
        // is simple because the project does not exist yet and needs no disposal.
        if (!app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
    Game::LevelMap::RegisterLevelMapScene();
    engine::ProjectContext project;
    auto& c = *project.GetContainer();
    c.Install<engine::SignalBusInstaller>();
    auto experience = std::make_shared<Game::LevelMap::Testing::FakeExperience>();
    experience->level = 9;
    c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
        std::static_pointer_cast<Game::Services::Experience::IExperienceService>(experience));
    c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
        std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(
            std::make_shared<Game::LevelMap::Testing::FakeLevelTable>()));
    c.Install<::Services::Scenes::ScenesServiceInstaller>();
    c.Install<::Services::Input::InputServiceInstaller>();
    c.Install<::Services::Assets::AssetsServiceInstaller>();
    project.Start();
    // The load is started and not awaited, so it can only progress as frames run. The 60 frames
    // below give it that time, outside the measurement.
    c.Resolve<::Services::Scenes::IScenesService>()
        ->LoadScene(std::string(Game::LevelMap::kLevelMapSceneName), engine::LoadSceneMode::Single)
        .Forget();
    app.Frames(60);
    for (auto _ : state) app.Frame();
    // Disposed by hand while the app, declared first, is still alive.
    project.GetContainer()->Dispose();
}

void BM_LevelMapFrameHeadless(benchmark::State& state) { MapFrame(state, false); }
void BM_LevelMapFrameOffscreen(benchmark::State& state) { MapFrame(state, true); }
// No unit is set, so both results are reported in nanoseconds.
BENCHMARK(BM_LevelMapFrameHeadless);
BENCHMARK(BM_LevelMapFrameOffscreen);

}  // namespace
