// One frame of the stair game in play, headless: a flight of twelve stairs sliding in, twenty pieces of
// junk and twelve stars on them, the ball bouncing beside them, the physics checking its contacts.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "home/testing/ModifierListProperties.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravScene.h"
#include "minigames/stair/StairSpawner.h"
#include "minigames/stair/StairsMover.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "sdk/network/NetworkStatusChangeSignal.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace {

using namespace Game::MiniGames::DuzevIdarav;

// Builds a playable stair scene without a window and keeps it alive while the benchmark steps
// frames. The constructor fills the project container with signals, fakes and installers, starts
// it, then loads the scene with a carried-over progress. It next drives the stair mover by hand to
// reach a fixed layout and starts the game. The order matters: bindings come before the project's
// start, and the scene's container can be looked up only after the load has had its frames.
struct StairRun {
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<engine::Container> scene;

    StairRun() {
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        app.app().Extension<engine::Graphics>().UseNull(540, 960);
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        engine::Container& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        // The declarations follow the signal bus installer. This set-up adds no listeners of its
        // own, hence the optional subscribers.
        c.DeclareSignal<
             UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        c.DeclareSignal<::Services::Network::NetworkStatusChangeSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::MainGameStateAppliedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        // The cast gives FromInstance a pointer of the interface type while still sharing
        // ownership of the fake, so the container keeps it alive.
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<Game::Properties::Testing::FakeRemoteConfig>()));
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(
                std::make_shared<Game::MiniGames::Testing::ScriptedAdverts>()));
        auto tutorial = std::make_shared<Game::MiniGames::Testing::StepsTutorial>();
        // The step is marked completed before the scene loads, so game code that asks for it finds
        // it already done.
        tutorial->completed.insert(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        // Every tenth bounce costs energy.
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::static_pointer_cast<Game::Services::Properties::IPropertiesService>(
                std::make_shared<Game::Home::Testing::ModifierListProperties>(0.5f)));
        c.Install<::Services::Input::InputServiceInstaller>();
        c.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
        project.Start();
        RegisterDuzevIdaravScene();
        // Beyond fifty stairs, so that every new stair carries two pieces of junk beside its star.
        auto carried = std::make_shared<StairProgressData>(StairProgressData{60, 57, 0.79f, {}, 1});
        // The callback binds the values this scene needs into its own container. The progress is
        // captured as a shared pointer, so it outlives this constructor's local variable if the
        // callback runs later.
        engine::SceneManager::Current()
            .LoadSceneAsync(std::string(kSceneName), engine::LoadSceneMode::Single,
                            [carried](engine::Container& s) {
                                s.Bind<StairProgressData>().FromInstance(carried);
                                // The id tells this integer apart from other 32-bit integers bound
                                // in the container.
                                s.BindValue<std::int32_t>(1).WithId(std::string(
                                    Game::Commands::Navigation::MiniGameLoadCommand::MULTIPLIER_ID));
                                s.BindValue<Game::Services::MiniGames::MiniGameType>(
                                    Game::Services::MiniGames::MiniGameType::DuzevIdarav);
                            })
            .Forget();
        // The load is started but not awaited, so these frames let it proceed before the container
        // is fetched below.
        app.Frames(3);
        auto& manager = engine::SceneManager::Current();
        scene = manager.GetSceneContainer(manager.GetScene(std::string(kSceneName)));
        // The placed stairs slide out and ten new ones come in; two more stand at the back with a star only.
        auto mover = scene->Resolve<StairsMover>();
        // These are 420 direct calls with no app frames between them, so the stairs move on while
        // the rest of the scene stands still.
        for (int i = 0; i < 10 * 40 + 20; ++i) mover->LerpPostions();
        for (int i = 0; i < 2; ++i) {
            auto* stair = scene->Resolve<StairSpawner>()->SpawnStair();
            // Ten new stairs with two pieces each already give the twenty pieces of junk. Left as
            // spawned, these two would raise that to twenty-four, while their stars bring the ten
            // up to twelve.
            stair->DespawnBarriers();
            mover->AddStair(stair);
        }
        // The ball bounces clear of the flight.
        engine::GameObject::Find("Ball")->GetTransform()->SetPosition({40, 0.27f, 0});
        // Play starts only once the stairs and the ball are in place. The ten frames after it
        // belong to the set-up and are not timed.
        scene->Resolve<Game::MiniGames::IMiniGameManager>()->StartGame();
        app.Frames(10);
    }
    // Disposing here happens while the app still exists. The members go afterwards in reverse
    // order: scene, project, then app.
    ~StairRun() { project.GetContainer()->Dispose(); }
};

void BM_StairFrameWithTwelveStairsTwentyJunkAndTwelveStars(benchmark::State& state) {
    StairRun run;
    // The scene is built once, outside the timed loop, and is not reset: each iteration plays the
    // frame that follows the previous one.
    for (auto _ : state) run.app.Frame();
}
BENCHMARK(BM_StairFrameWithTwelveStairsTwentyJunkAndTwelveStars)->Unit(benchmark::kMicrosecond);

}  // namespace
