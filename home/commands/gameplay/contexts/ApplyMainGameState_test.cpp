/*
 * Runs ApplyMainGameState in a test application with the root navigators and the scenes service
 * installed, and checks what is left on the screens, on the alerts and in the home scene. The home
 * scene is a registered builder that makes one Probe, which records the values its container
 * offers. Run starts the command, checks the loader and then advances frames until the Outcome is
 * done. The three tests cover a run without extras, one with them and a load that fails.
 */
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/main/MainScreen.h"

namespace Game::Commands::Gameplay::Contexts {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Contexts::ContextController::ContextType;
using UI::Root::ScreensNavigator::Screens::Main::IMainScreenNavAction;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
using Impact = std::vector<PropertyModificationData>;

// What the home scene's container held for it when the scene was built.
class Probe final : public engine::Component {
public:
    void Inject(engine::Injector& in) {
        // A missing binding is no error here: the field keeps its starting value.
        in.TryResolveId(impact, ApplyMainGameState::INITIAL_IMPACT_ID);
        contextBound = in.TryResolveId(context, ApplyMainGameState::INITIAL_CONTEXT_ID);
    }
    std::shared_ptr<Impact> impact;
    // No test expects Energy, so a value that was never written shows up.
    ContextType context = ContextType::Energy;
    bool contextBound = false;
};

// Names a tab other than the default one; the tests compare the pointer, so Navigate can stay
// empty.
class GamesTab final : public IMainScreenNavAction {
public:
    std::string TargetTabId() const override { return "Games"; }
    void Navigate(Navigation::StackNavigator&, engine::Container&) override {}
};

struct Outcome {
    bool done = false;
    std::string error;
};

// Turns an exception into text so the frame loop can go on and the test can look at it. The
// command is held by value and so lives as long as the coroutine; outcome is a reference and must
// outlive the run.
engine::Task<> Execute(std::shared_ptr<ApplyMainGameState> command, Outcome& outcome) {
    try {
        co_await command->Execute();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.done = true;
}

class ApplyMainGameStateTest : public ::testing::Test {
protected:
    ApplyMainGameStateTest() {
        engine::SceneRegistry::Register(
            std::string(ApplyMainGameState::SCENE_NAME), [](engine::SceneBuildContext& c) {
                c.container.InjectInto(*engine::GameObject::Create("probe")->AddComponent<Probe>());
            });
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<::Services::StartScreens::MainGameStateAppliedSignal>();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        c.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
        c.Install<::Services::Scenes::ScenesServiceInstaller>();
        // Installing and declaring come before Start, resolving after it.
        project.Start();
        c.Resolve<engine::SignalBus>()->Subscribe<::Services::StartScreens::MainGameStateAppliedSignal>(
            [this] { ++applied; });
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        alerts = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts);
        // Gives the reset something to remove: a command that merely pushed the main screen would
        // leave two.
        screens->Push<UI::Root::ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen>();
    }
    // The scene is registered outside the project container, so the fixture takes it out itself.
    ~ApplyMainGameStateTest() override {
        engine::SceneRegistry::Unregister(std::string(ApplyMainGameState::SCENE_NAME));
    }

    template <class... A>
    void Run(Outcome& outcome, A&&... extra) {
        // Kept in the fixture, since the command still runs after this statement.
        task = Execute(Utils::Commands::Command::Create<ApplyMainGameState>(*project.GetContainer(),
                                                                            std::forward<A>(extra)...),
                       outcome);
        // No frame has run yet, so the command must reach the loader in its first synchronous
        // stretch.
        EXPECT_NE(dynamic_cast<UI::Loader::LoaderAlert*>(alerts->GetCurrent()), nullptr)
            << "the loader shows before the load starts";
        // A command that hangs fails the assertion after ten frames instead of blocking the test.
        for (int i = 0; i < 10 && !outcome.done; ++i) app.Frame();
        ASSERT_TRUE(outcome.done);
    }
    Probe* HomeProbe() const {
        engine::GameObject* go = engine::GameObject::Find("probe");
        return go ? go->GetComponent<Probe>() : nullptr;
    }

    // Members are destroyed in reverse order, so the task goes before the navigators, the project
    // and the app it runs on.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<Navigation::QueueNavigator> alerts;
    engine::Task<> task;
    int applied = 0;
};

TEST_F(ApplyMainGameStateTest, WithoutExtrasLoadsTheHomeSceneAndResetsTheStackToTheMainScreen) {
    Outcome outcome;
    Run(outcome);
    EXPECT_EQ(outcome.error, "");
    Probe* probe = HomeProbe();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->impact, nullptr) << "no impact list is bound when none is given";
    // The id is bound even without an extra, with None in place of the probe's Energy.
    EXPECT_TRUE(probe->contextBound);
    EXPECT_EQ(probe->context, ContextType::None);
    ASSERT_EQ(screens->GetStackSize(), 1);
    auto* main = dynamic_cast<MainScreen*>(screens->GetCurrent());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->InitialNavAction(), nullptr);
    EXPECT_EQ(main->InitialNavAction()->TargetTabId(), "Quorbeline") << "without an action: the pet tab";
    EXPECT_EQ(alerts->GetQueueSize(), 0) << "the loader is gone";
    EXPECT_EQ(applied, 1);
}

TEST_F(ApplyMainGameStateTest, ExtrasReachTheHomeSceneAndTheMainScreen) {
    Outcome outcome;
    auto action = std::make_shared<GamesTab>();
    Run(outcome, std::shared_ptr<IMainScreenNavAction>(action), Impact{{PropertyType::Mood, 12.5f}},
        ContextType::Mood);
    EXPECT_EQ(outcome.error, "");
    Probe* probe = HomeProbe();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->impact, nullptr);
    EXPECT_EQ(*probe->impact, (Impact{{PropertyType::Mood, 12.5f}}));
    EXPECT_EQ(probe->context, ContextType::Mood);
    auto* main = dynamic_cast<MainScreen*>(screens->GetCurrent());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->InitialNavAction(), action);
    EXPECT_EQ(applied, 1);
}

TEST_F(ApplyMainGameStateTest, AFailedLoadFailsTheCommandAndLeavesTheLoader) {
    // Takes away the scene the constructor registered, so the load has nothing to build.
    engine::SceneRegistry::Unregister(std::string(ApplyMainGameState::SCENE_NAME));
    Outcome outcome;
    Run(outcome);
    EXPECT_NE(outcome.error.find("NewQuorbeline"), std::string::npos) << outcome.error;
    EXPECT_EQ(alerts->GetQueueSize(), 1);
    EXPECT_EQ(screens->GetStackSize(), 1) << "the stack is not reset";
    EXPECT_EQ(applied, 0);
}

}  // namespace
}  // namespace Game::Commands::Gameplay::Contexts
