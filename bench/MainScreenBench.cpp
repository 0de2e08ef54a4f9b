// The main screen as the player first sees it: the tab bar with its badges over the pet tab. One frame's
// layout and draw list of its canvas, and a tab switch (the tab navigator reset to a new tab screen, then
// the frame that lays it out).
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "pet/events/InGameEventsInstaller.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MainScreenPrefabs.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/TasksTabNavAction.h"

namespace {

using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
using UI::Root::ScreensNavigator::Screens::Main::MainScreenPrefabs;

// Builds the main screen once for both benchmarks, with signals, analytics and navigators but no
// game services beyond them. The constructor binds everything, starts the project, resets the root
// navigator to the screen and lets a second pass before a benchmark touches it. One benchmark then
// works on the canvas alone, and the other navigates and runs whole frames. The app is declared
// before the project so that it is destroyed after it; the screen and canvas pointers own nothing.
struct MainScreenScene {
    engine::testing::TestApp app;
    engine::ProjectContext project;
    MainScreen* main = nullptr;
    engine::Canvas* canvas = nullptr;

    MainScreenScene() {
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        // The null graphics still get a size, 540 by 960, which is the one the level map's
        // offscreen run uses.
        app.app().Extension<engine::Graphics>().UseNull(540, 960);
        engine::Container& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        // Declared with an optional subscriber, so the signal may be fired here with nobody
        // listening.
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        // What the badges listen to.
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.Bind<Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Services::Analytics::IAnalyticsService>(
                std::make_shared<Services::Analytics::InMemoryAnalyticsService>()));
        Navigation::RootNavigatorsSettings settings;
        // The only template registered. It has to be in the settings before they are moved into
        // the installer, since ResetTo below asks for this screen by its type.
        settings.screens.templates = {Navigation::ScreenTemplate::Of<MainScreen>(
            MainScreenPrefabs::MainScreen(MainScreenPrefabs::TabTemplates()))};
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(settings));
        project.Start();
        main = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)->ResetTo<MainScreen>();
        app.Seconds(1.0);
        // The navigator's id serves twice: above it picks the navigator from the container, here
        // it is the name of the object that carries the canvas.
        canvas = engine::GameObject::Find(Navigation::NavigatorsIds::RootScreens)->GetComponent<engine::Canvas>();
    }
    // Runs before the members are destroyed, so the container's objects go while the app still
    // exists.
    ~MainScreenScene() { project.GetContainer()->Dispose(); }
};

// Calls the two steps directly instead of running a frame, which keeps the rest of the app out of
// the figure. Nothing navigates between iterations, so this is the cost for a settled screen.
void BM_MainScreenLayoutAndDrawList(benchmark::State& state) {
    MainScreenScene scene;
    for (auto _ : state) {
        engine::UiSystem::Current().UpdateCanvases();
        scene.canvas->Batcher().Build(*scene.canvas);
    }
}
BENCHMARK(BM_MainScreenLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_MainScreenTabSwitch(benchmark::State& state) {
    MainScreenScene scene;
    UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction games;
    UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::TasksTabNavAction tasks;
    // Flipped after each switch: games, tasks, games and so on. No iteration asks for the tab that
    // the one before it opened.
    bool toGames = true;
    for (auto _ : state) {
        if (toGames)
            scene.main->Navigate(games);
        else
            scene.main->Navigate(tasks);
        toGames = !toGames;
        // Kept inside the timing, since the new tab is laid out in this frame and not in Navigate.
        scene.app.Frame();
    }
}
BENCHMARK(BM_MainScreenTabSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
