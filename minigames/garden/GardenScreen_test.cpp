/*
 * Drives the garden tab through the main screen's navigation, against a scene service whose load
 * stays open until the test ends it. Navigating makes the real GardenScreen ask for an
 * interstitial and then for the scene; Finish lets the load go on, build a scene container and run
 * the screen's extra bindings, or throw. The tests compare the recorded loads, interstitials and
 * analytics events with the state of the loading card and the garden camera. A load must have been
 * asked for before Finish is called.
 */
#include "minigames/garden/GardenScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/signals/Signals.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/bootstrap/scene/GardenGameplayCameraInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GardenTabNavAction.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "minigames/garden/GardenScreenPrefab.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {
namespace {

using Main::MainScreen;
using Navigation::NavigatorsIds;
using Navigation::StackNavigator;
using PlainScreen = Navigation::Testing::TestScreen<Navigation::StackScreen, "UI.Testing.PlainScreen">;

// The garden loads when the test says; its scene container binds a camera, then the load's extra bindings.
class GardenScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string& name) const override {
        return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
    }
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode, ::Services::Scenes::ExtraBindings extra,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        // Recorded before the wait, so a test can see the request while the load is still open.
        names.push_back(name);
        // A new source for each load, so an earlier Finish cannot complete a later one.
        pending.emplace();
        const engine::SharedTask<> done = pending->GetTask();
        co_await done;
        // Thrown before anything is replaced: a failed load leaves the scene container and the
        // loaded list as they were.
        if (fail) throw std::runtime_error("no garden");
        if (scene) scene->Dispose();
        scene = parent->CreateSubContainer();
        // The camera is bound before the extra bindings and Start, so whatever they install can
        // find it by its id.
        scene->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId(
            std::string(::Services::Bootstrap::GardenGameplayCameraInstaller::kGardenCameraId));
        if (extra) extra(*scene);
        scene->Start();
        // Replaces the whole list, as a Single load leaves one scene, and only after Start, so
        // IsLoaded turns true once the container is ready.
        loaded = {name};
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }
    // Needs a load in progress, since pending is empty until LoadScene runs.
    void Finish() { pending->TrySetResult(); }

    // The garden is absent at first, so the first visit to the tab has to load it.
    std::vector<std::string> loaded{"NewQuorbeline"};
    std::vector<std::string> names;
    std::optional<engine::CompletionSource<>> pending;
    std::shared_ptr<engine::Container> parent, scene;
    engine::Camera* camera = nullptr;
    bool fail = false;
};

class GardenTabTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        auto& c = *project.GetContainer();
        // The screen gets the very object that the fixture holds, which lets a test finish or fail
        // the load the screen is waiting for.
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        // The real garden tab, the other owned tabs as stand-ins.
        ownedTabs[3] = Navigation::ScreenTemplate::Of<GardenScreen>(GardenScreenPrefab());
        bindOwnedScreens = [](engine::Container& container) {
            namespace Owned = Main::Testing;
            Owned::BindStandIn<Owned::StandInMiniGamesScreen>(container, MiniGames::MiniGamesScreenKey::Id);
            Owned::BindStandIn<Owned::StandInCustomizationScreen>(container, Customization::CustomizationScreenKey::Id);
            Owned::BindStandIn<Owned::StandInCustomizationItemsScreen>(container,
                                                                      Customization::CustomizationItemsScreenKey::Id);
            Owned::BindStandIn<Owned::StandInTasksScreen>(container, Tasks::TasksScreenKey::Id);
            // The type bound here is the real GardenScreen, the same one that the template in
            // ownedTabs carries.
            Owned::BindStandIn<GardenScreen>(container, GardenScreenKey::Id);
        };
        Start({}, {Navigation::Testing::TestScreenTemplate<PlainScreen>("PlainScreen")});
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        screens = c.Resolve<StackNavigator>(NavigatorsIds::RootScreens);
        // Parent and camera are read only when a load completes, so setting them after Start but
        // before any navigation is early enough.
        scenes->parent = project.GetContainer();
        scenes->camera = engine::GameObject::Create("GardenCamera")->AddComponent<engine::Camera>();
        main = screens->ResetTo<MainScreen>();
        app.Seconds(0.8);
    }
    void TearDown() override {
        // The scene's container is a child of the project's and goes first; it is null if no load
        // succeeded.
        if (scenes->scene) scenes->scene->Dispose();
        ModalTestBed::TearDown();
    }
    int Interstitials() const { return static_cast<int>(rewarded->interstitials.size()); }
    // The screen sends this event when it starts a load, not when it joins one or finds the garden
    // loaded, so the count equals the loads started.
    int Opens() const {
        return static_cast<int>(std::count_if(analytics->Events().begin(), analytics->Events().end(),
                                              [](const auto& e) { return e.category == "garden" && e.action == "open"; }));
    }
    // Null while another tab is current, so tests assert it before using it.
    GardenScreen* Shown() const { return dynamic_cast<GardenScreen*>(main->Current()); }
    bool CameraOn() const { return scenes->camera->GetGameObject()->ActiveSelf(); }

    // New for each test. GardenScreen keeps its running load in a static and compares the service,
    // so a load left by one test is not joined by the next.
    std::shared_ptr<GardenScenes> scenes = std::make_shared<GardenScenes>();
    std::shared_ptr<StackNavigator> screens;
    MainScreen* main = nullptr;
    Main::NavActions::Generic::GardenTabNavAction garden;
    Main::NavActions::Generic::GamesTabNavAction games;
};

TEST_F(GardenTabTest, TheTabTwiceAsksTwoInterstitialsButLoadsAndReportsOnce) {
    // Counts are compared with one taken just before, so interstitials shown during set-up do not
    // matter.
    const int before = Interstitials();
    main->Navigate(garden);
    app.Seconds(0.5);
    EXPECT_EQ(Interstitials(), before + 1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(scenes->names, std::vector<std::string>{"Garden"});
    EXPECT_TRUE(Shown()->LoaderUI()->ActiveSelf()) << "its loading card while the garden loads";
    scenes->Finish();
    app.Seconds(0.2);
    EXPECT_FALSE(Shown()->LoaderUI()->ActiveSelf());
    EXPECT_TRUE(CameraOn());

    main->Navigate(games);
    app.Seconds(0.5);
    EXPECT_FALSE(CameraOn()) << "the garden's camera sleeps under the games tab";
    const int second = Interstitials();
    // The garden is loaded by now, so the screen asks for its interstitial but returns before the
    // event, the card and the load.
    main->Navigate(garden);
    app.Seconds(0.5);
    EXPECT_TRUE(CameraOn()) << "and wakes with the garden tab";
    EXPECT_EQ(Interstitials(), second + 1) << "asked again";
    EXPECT_EQ(scenes->names, std::vector<std::string>{"Garden"}) << "loaded once";
    EXPECT_EQ(Opens(), 1);
    // Pushed on the root stack, above the main screen, so the garden stays the current tab, unlike
    // the switch to games.
    screens->Push<PlainScreen>();
    app.Seconds(0.5);
    EXPECT_TRUE(CameraOn()) << "no screen over the main screen hides the garden";
}

TEST_F(GardenTabTest, AFailedLoadTakesTheLoadingCardDown) {
    // LoadScene reads this only after Finish, so the card is first up for a load in progress. The
    // screen's Load catches the exception and logs it, the shared task ends normally, and the code
    // after the wait hides the card.
    scenes->fail = true;
    main->Navigate(garden);
    app.Seconds(0.5);
    ASSERT_TRUE(Shown());
    scenes->Finish();
    app.Seconds(0.2);
    EXPECT_FALSE(Shown()->LoaderUI()->ActiveSelf());
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Garden
