/*
 * Checks how the entry point treats a scene load that is cancelled before it ends. The fixture
 * starts a real container with a scenes service whose load stays pending, fires the bootstrap
 * signal and runs frames until the coroutine waits on that load. Each test then ends the wait
 * differently, by cancelling the load or by destroying the project, and looks at the failure
 * signals and the log.
 */
#include "app/AppEntryPoint.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppEntryPointInstaller.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace app {
namespace {

using Services::Bootstrap::BootstrapFailedSignal;

// A home scene load that ends when the test says how.
class PendingScenes final : public Services::Scenes::IScenesService {
public:
    // Never reports a scene as loaded, so a caller that checks first still has to ask for the
    // load.
    bool IsLoaded(const std::string&) const override { return false; }
    engine::Task<> LoadScene(std::string, engine::LoadSceneMode, Services::Scenes::ExtraBindings,
                             Services::Scenes::ContainerMode, Services::Scenes::ExtraBindings) override {
        // Stays suspended until the test completes or cancels the source; a cancellation is thrown
        // from here into the caller.
        co_await load.GetTask();
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }

    engine::CompletionSource<> load;
};

class AppEntryPointTest : public ::testing::Test {
protected:
    void Start() {
        auto& c = *project->GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>();
        c.DeclareSignal<BootstrapFailedSignal>().OptionalSubscriber();
        c.DeclareSignal<Services::StartScreens::MainGameStateAppliedSignal>().OptionalSubscriber();
        c.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
        c.Bind<Services::Scenes::IScenesService>().FromInstance(scenes);
        c.Bind<Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::make_shared<Game::Properties::Testing::FakeRemoteConfig>());
        c.Install<AppEntryPointInstaller>();
        project->Start();
        bus = c.Resolve<engine::SignalBus>();
        // Has to come before the bootstrap signal below, or an early failure would go unrecorded.
        bus->Subscribe<BootstrapFailedSignal>([this](const BootstrapFailedSignal& s) { failures.push_back(s); });
        bus->Fire<Game::Services::Bootstrap::GameBootstrappedSignal>();
        app.Frames(2);
    }

    engine::testing::TestApp app;
    // Held by pointer so a test can destroy the container, and the entry point with it, in the
    // middle of a load.
    std::unique_ptr<engine::ProjectContext> project = std::make_unique<engine::ProjectContext>();
    // The fixture shares ownership, so the pending load outlives the project.
    std::shared_ptr<PendingScenes> scenes = std::make_shared<PendingScenes>();
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<BootstrapFailedSignal> failures;
};

TEST_F(AppEntryPointTest, AHomeSceneLoadCancelledOnItsOwnIsAFailureNamedOnTheSplash) {
    engine::Log::Capture log;
    Start();
    // Only the load is cancelled. The entry point's own lifetime is still running, so Run reports
    // a failure instead of passing the cancellation on.
    scenes->load.TrySetCanceled();
    app.Frames(2);
    ASSERT_EQ(failures.size(), 1u) << log.All();
    EXPECT_EQ(failures[0].step, "ShowEntryScene");
    EXPECT_TRUE(log.Contains("ShowEntryScene")) << log.All();
}

TEST_F(AppEntryPointTest, TheEntryPointGoingAwayEndsItsLoadQuietly) {
    engine::Log::Capture log;
    Start();
    // Destroying the entry point cancels its lifetime, so Run rethrows the cancellation without a
    // signal or a logged error.
    project.reset();
    app.Frames(2);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

}  // namespace
}  // namespace app
