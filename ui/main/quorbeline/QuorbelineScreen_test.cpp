/*
 * Drives a main screen with its pet tab and the root navigators against a scripted scenes service,
 * and checks when the home scene is loaded, how long the loader stays up and when the home camera
 * is on. Loads hang until a test calls Finish or Fail, so the state in the middle of a load can be
 * examined. The camera tests use no load at all: LoadCameraScene builds a scene container by hand.
 * Time moves only through the app's Seconds and Frames calls, which is why each action is followed
 * by one.
 */
#include "ui/main/quorbeline/QuorbelineScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/signals/Signals.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "ui/progression/gametasks/TasksScreen.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"
#include "ui/main/quorbeline/utils/QuorbelineGameplayCameraManager.h"
#include "ui/main/quorbeline/utils/ScreenGameplayCameraManagerInstaller.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline {
namespace {

using Main::MainScreen;
using Navigation::NavigatorsIds;
using Navigation::QueueNavigator;
using Navigation::StackNavigator;
using Utils::QuorbelineGameplayCameraManager;
using Utils::ScreenGameplayCameraManagerInstaller;

using PlainScreen = Navigation::Testing::TestScreen<Navigation::StackScreen, "UI.Testing.PlainScreen">;

// Loads wait until the test settles them; each runs the extra bindings on a container of its own.
class ScriptedScenes final : public ::Services::Scenes::IScenesService {
public:
    // Only the home scene can count as loaded; any other name gives false.
    bool IsLoaded(const std::string& name) const override { return loaded && name == "NewQuorbeline"; }
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings extra,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        names.push_back(name);
        single.push_back(mode == engine::LoadSceneMode::Single);
        // Kept after the load so that a test can look at what the extra bindings installed.
        scene = std::make_shared<engine::Container>();
        if (extra) extra(*scene);
        // Replaces the source of the previous load, so Finish and Fail settle the latest one.
        // Before the first load there is none, and neither may be called.
        pending.emplace();
        const engine::SharedTask<> done = pending->GetTask();
        // After Fail this wait throws, the next line is skipped and `loaded` stays false, just as
        // a scene that never came up.
        co_await done;
        loaded = true;
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }

    void Finish() { pending->TrySetResult(); }
    void Fail() { pending->TrySetException(std::make_exception_ptr(std::runtime_error("no such scene"))); }

    // True from the start, so opening the main screen loads nothing; a test sets it to false to
    // play the part of another single scene that replaced the home scene.
    bool loaded = true;
    std::vector<std::string> names;
    std::vector<bool> single;
    std::shared_ptr<engine::Container> scene;
    std::optional<engine::CompletionSource<>> pending;
};

class PetTabTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        auto& c = *project.GetContainer();
        // Bound ahead of Start, so that the scripted service is in place before the screens ask
        // for it.
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        Start({}, {Navigation::Testing::TestScreenTemplate<PlainScreen>("PlainScreen"),
                   Navigation::Testing::TestScreenTemplate<Tasks::TasksScreen>("RootTasks")});
        // No home scene runs here to listen for these signals, hence the optional subscribers.
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        screens = c.Resolve<StackNavigator>(NavigatorsIds::RootScreens);
        alerts = c.Resolve<QueueNavigator>(NavigatorsIds::RootAlerts);
    }
    void TearDown() override {
        // The scene's container is a child of the project's, so it goes before the base takes the
        // project down.
        if (cameraScene) cameraScene->Dispose();
        ModalTestBed::TearDown();
    }

    MainScreen* OpenMain() {
        auto* main = screens->ResetTo<MainScreen>();
        app.Seconds(0.8);
        return main;
    }
    // Null when another tab is the current one, which the tests also use to see that the pet tab
    // has been left.
    QuorbelineScreen* Pet(MainScreen* main) const { return dynamic_cast<QuorbelineScreen*>(main->Current()); }
    bool LoaderShown() const { return dynamic_cast<Loader::LoaderAlert*>(alerts->GetCurrent()) != nullptr; }

    // A home scene's container as a load makes it: the camera bound, then the load's extra bindings.
    std::shared_ptr<QuorbelineGameplayCameraManager> LoadCameraScene() {
        // The old container goes first, as in a single scene load, but the camera object is kept:
        // the next manager gets the same camera in whatever state it was left.
        if (cameraScene) cameraScene->Dispose();
        cameraScene = project.GetContainer()->CreateSubContainer();
        if (!camera) camera = engine::GameObject::Create("GameplayCamera")->AddComponent<engine::Camera>();
        cameraScene->Bind<engine::Camera>()
            .FromWeak(engine::Ref<engine::Camera>(camera).Weak())
            .WithId(std::string(::Services::Bootstrap::GameplayCameraInstaller::kCameraId));
        cameraScene->Install<ScreenGameplayCameraManagerInstaller<QuorbelineGameplayCameraManager>>();
        cameraScene->Start();
        return cameraScene->Resolve<QuorbelineGameplayCameraManager>();
    }
    bool CameraOn() const { return camera->GetGameObject()->ActiveSelf(); }

    // A new service for each test, so a load left in the static slot by an earlier test never
    // matches and is not joined.
    std::shared_ptr<ScriptedScenes> scenes = std::make_shared<ScriptedScenes>();
    std::shared_ptr<StackNavigator> screens;
    std::shared_ptr<QueueNavigator> alerts;
    std::shared_ptr<engine::Container> cameraScene;
    engine::Camera* camera = nullptr;
};

TEST_F(PetTabTest, EnteringWithTheHomeSceneLoadedShowsNoLoaderAndLoadsNothing) {
    MainScreen* main = OpenMain();
    ASSERT_NE(Pet(main), nullptr);
    EXPECT_TRUE(Pet(main)->IsSceneLoaded());
    EXPECT_TRUE(scenes->names.empty());
    EXPECT_FALSE(LoaderShown());
}

// Three asks in all: the return to the main screen starts the load, the one by hand joins it, and
// the last, after the load, finds the scene there and ends at once.
TEST_F(PetTabTest, BackFromAnotherSingleSceneTheHomeSceneReloadsOnceUnderTheLoader) {
    MainScreen* main = OpenMain();
    scenes->loaded = false;  // the level map, say, replaced it
    // Leaving and coming back is what makes the main screen ask; changing the flag alone triggers
    // nothing.
    screens->Push<PlainScreen>();
    app.Seconds(0.5);
    screens->Pop();
    app.Seconds(0.5);
    // The main screen's return and a second ask join the running load.
    QuorbelineScreen* pet = Pet(main);
    ASSERT_NE(pet, nullptr);
    pet->TryLoadScene().Forget();
    app.Frames(2);
    ASSERT_EQ(scenes->names, std::vector<std::string>{"NewQuorbeline"});
    EXPECT_EQ(scenes->single, std::vector<bool>{true});
    EXPECT_TRUE(LoaderShown());
    // One loader for the joined load, not one for each ask.
    EXPECT_EQ(alerts->GetQueueSize(), 1);
    EXPECT_TRUE(scenes->scene->HasLocalBinding<QuorbelineGameplayCameraManager>())
        << "the reloaded scene gets its camera manager";

    scenes->Finish();
    app.Seconds(0.5);
    EXPECT_FALSE(LoaderShown());
    EXPECT_EQ(alerts->GetQueueSize(), 0);
    pet->TryLoadScene().Forget();
    app.Frames(2);
    EXPECT_EQ(scenes->names.size(), 1u) << "loaded now: nothing more";
}

// The failure is swallowed inside the load, so its task counts as completed while the scene is
// still missing; that pair of facts lets the second ask start anew.
TEST_F(PetTabTest, AFailedLoadTakesTheLoaderDownAndTheNextAskTriesAgain) {
    MainScreen* main = OpenMain();
    scenes->loaded = false;
    QuorbelineScreen* pet = Pet(main);
    ASSERT_NE(pet, nullptr);
    pet->TryLoadScene().Forget();
    app.Frames(2);
    ASSERT_TRUE(LoaderShown());
    scenes->Fail();
    app.Seconds(0.5);
    EXPECT_EQ(alerts->GetQueueSize(), 0) << "the loader must not cover the game for good";

    pet->TryLoadScene().Forget();
    app.Frames(2);
    // Two names: the failed load and the retry, each with a source of its own.
    EXPECT_EQ(scenes->names.size(), 2u);
    EXPECT_TRUE(LoaderShown());
    scenes->Finish();
    app.Seconds(0.5);
    EXPECT_EQ(alerts->GetQueueSize(), 0);
}

// The load holds the scenes service and the alerts navigator itself, so the loader comes down
// although the pet tab is no longer the current one when the load ends.
TEST_F(PetTabTest, ALoadOutlivesThePetScreenThatStartedIt) {
    MainScreen* main = OpenMain();
    scenes->loaded = false;
    Pet(main)->TryLoadScene().Forget();
    app.Frames(2);
    Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    app.Seconds(0.5);
    ASSERT_EQ(Pet(main), nullptr);
    scenes->Finish();
    app.Seconds(0.5);
    EXPECT_EQ(alerts->GetQueueSize(), 0);
}

// Checks the camera object and the manager's own flag after each step, so the two cannot drift
// apart unnoticed.
TEST_F(PetTabTest, TheHomeCameraFollowsWhatHidesTheScene) {
    MainScreen* main = OpenMain();
    std::shared_ptr<QuorbelineGameplayCameraManager> manager = LoadCameraScene();
    Main::NavActions::Generic::GamesTabNavAction games;
    Main::NavActions::Generic::QuorbelineTabNavAction home;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool on;
    };
    // The steps build on one another, so their order matters. The plain screen leaves the camera
    // as it finds it: pushed over the pet tab it stays on, over the games tab it stays off. That
    // is why the last step expects false: the tasks screen switched the camera off, and going back
    // to the plain screen does not switch it on again.
    const std::vector<Step> steps = {
        {"the pet tab shown", [] {}, true},
        {"the games tab", [&] { main->Navigate(games); }, false},
        {"another screen over the games tab", [&] { screens->Push<PlainScreen>(); }, false},
        {"back on the games tab", [&] { screens->Pop(); }, false},
        {"the pet tab again", [&] { main->Navigate(home); }, true},
        {"the tasks screen pushed", [&] { screens->Push<Tasks::TasksScreen>(); }, false},
        {"back on the main screen", [&] { screens->Pop(); }, true},
        {"another screen pushed", [&] { screens->Push<PlainScreen>(); }, true},
        {"the tasks screen over it", [&] { screens->Push<Tasks::TasksScreen>(); }, false},
        {"the other screen again", [&] { screens->Pop(); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        app.Seconds(0.5);
        EXPECT_EQ(CameraOn(), step.on) << step.what;
        EXPECT_EQ(manager->IsCameraActive(), step.on) << step.what;
    }
}

// Two scene containers in a row share one camera. The first manager is disposed while it is off,
// and must stay off when the pet tab returns.
TEST_F(PetTabTest, EachLoadOfTheSceneHasAFreshManagerAndTheOldOneLetsGo) {
    MainScreen* main = OpenMain();
    std::shared_ptr<QuorbelineGameplayCameraManager> first = LoadCameraScene();
    Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    app.Seconds(0.5);
    ASSERT_FALSE(CameraOn());

    // Unloaded while off: the next load's manager starts on, and only it follows the tabs.
    camera->GetGameObject()->SetActive(true);
    // Disposes the first container and builds the second; `first` still holds the old manager, so
    // its flag can be read afterwards.
    std::shared_ptr<QuorbelineGameplayCameraManager> second = LoadCameraScene();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->IsCameraActive());
    Main::NavActions::Generic::QuorbelineTabNavAction home;
    main->Navigate(home);
    app.Seconds(0.5);
    EXPECT_TRUE(CameraOn());
    // Had it still been listening, the return to the pet tab would have switched it on.
    EXPECT_FALSE(first->IsCameraActive()) << "the disposed manager heard nothing more";
    main->Navigate(games);
    app.Seconds(0.5);
    // The second manager does follow the tabs, so the camera goes off once more.
    EXPECT_FALSE(CameraOn());
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline
