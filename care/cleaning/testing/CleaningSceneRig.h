/*
 * Builds a small running game for tests and drives it frame by frame. The constructor sets up the
 * app, the services, the camera, the pet and its junk, and registers the cleaning scene without
 * loading it; Load then builds that scene under the home container and fills in the machine,
 * processor, squishing and tool members. Input goes through the simulator and takes effect as
 * frames run, which is why the touch helpers advance frames themselves. Containers nest as
 * project, home, scene, and are taken down in the reverse order.
 */
#pragma once
// The cleaning scene loaded as a child of a home-like container: the real pet with junk placed by its
// dirt visualizer, the gameplay camera, the player's gaze target, real touches through the input
// simulator, and recording stand-ins for analytics, coins, experience and the way back to the hygiene menu.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "care/cleaning/CleaningScene.h"
#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/CleaningUserTargetManger.h"
#include "care/cleaning/DirtPickerProcessor.h"
#include "care/cleaning/HygieneMenuReturn.h"
#include "care/cleaning/TweezersArt.h"
#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "care/squishing/SquishingController.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "care/testing/RecordingAnalytics.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/PropertyChangeXPManagerInstaller.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "pet/visualizers/DirtSpotPickerInstaller.h"
#include "pet/visualizers/DirtVisualizerInstaller.h"
#include "pet/visualizers/NeedPropsArt.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Cleaning::Testing {

// A purse for tests: additions reach the balance at once, animated ones are also logged with their
// starting point, and spending is always refused.
class RecordingCurrency final : public Game::Services::Currency::ICurrencyService {
public:
    struct Flight {
        int value;
        engine::Vector2 from;
    };
    int Balance() const override { return balance; }
    void Bootstrap() override {}
    void Add(int value) override { balance += value; }
    // Nothing is waited for here: the balance is already raised when the call returns, whatever
    // the animation would take.
    void AddAnimated(int value, engine::Vector2 fromPos) override {
        balance += value;
        flights.push_back({value, fromPos});
    }
    bool TryToReduce(int, const std::string&) override { return false; }
    // Sets delta to 0 so the caller reads a defined value along with the refusal.
    bool TryToReduce(int, int& delta, const std::string&) override {
        delta = 0;
        return false;
    }

    int balance = 0;
    std::vector<Flight> flights;
};

class CleaningSceneRig {
public:
    static constexpr const char* kTestSceneName = "CleaningUnderTest";
    static constexpr int kSpots = 5;

    using Overrides = Game::Properties::Testing::FakeRemoteConfig::Overrides;

    // cleaning 0.4 with five spots puts three pieces on the pet. A shot width renders the scene on an
    // offscreen phone screen of that width.
    CleaningSceneRig(bool autoClick, float cleaning, Overrides extra = {}, int shotWidth = 0) {
        // A fixed seed makes the draws from the shared generator repeat from run to run.
        engine::Random::Shared().Seed(5);
        Overrides remote{{"hygieneMaxDirtSpots", kSpots}, {"isCleaningAutoClick", autoClick}, {"cleaningByActionImpact", ""}};
        // Written after the defaults, so a test can replace them, for example the number of spots.
        for (auto& [k, v] : extra) remote[k] = v;
        run = std::make_unique<Game::Properties::Testing::PropertiesTestRun>(
            std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
            Game::Properties::Testing::PropertiesTestRun::kFirstStart, remote);
        auto& app = run->testApp.app();
        app.Extension<engine::TaskScheduler>();
        app.Extension<engine::SceneManager>();
        int width = 540;
        if (shotWidth > 0) {
            // The final 0 keeps a video driver already set in the environment. It is set before
            // Graphics is first asked for here.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
            std::string error;
            width = shotWidth;
            // Multiplying before dividing keeps the integer height exact for widths divisible by
            // 9: 540 gives 960 and 1080 gives 1920.
            offscreen = app.Extension<engine::Graphics>().UseOffscreen(width, width * 16 / 9, &error);
            // EXPECT, not ASSERT, because a constructor cannot use GoogleTest's fatal assertions;
            // the rig goes on and leaves offscreen false.
            EXPECT_TRUE(offscreen) << error;
        }
        // The same size as the offscreen picture, so touch positions and projected points share
        // one pixel space.
        app.Extension<engine::InputSystem>().SetScreenSize(width, width * 16 / 9);
        simulator = std::make_unique<engine::InputSimulator>(app);
        run->service->Bootstrap();
        // The needs hold still unless the cleaning changes them.
        for (const auto& modifier : run->service->GetPropertyModifiers({})) run->service->RemovePropertyModifier(modifier);
        // Follows the removal of the modifiers, so they cannot move the level away from the value
        // asked for.
        SetCleaning(cleaning);

        project = run->container->CreateSubContainer();
        project->Install<::Services::Input::InputServiceInstaller>();
        // The recorders are bound as instances the rig also holds, so a test reads the very
        // objects the game code writes to.
        project->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        project->Bind<Game::Services::Currency::ICurrencyService>().FromInstance(currency);
        project->Bind<Game::Services::Experience::IExperienceService>().FromInstance(experience);
        project->Start();
        Tick(project);

        auto* cameraObject = engine::GameObject::Create("GameplayCamera");
        // Stands at z = 40 and looks along -z, so the pet near the origin is in front of it and
        // larger z is nearer to the player.
        cameraObject->GetTransform()->SetPosition({0, 3, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(19);
        camera->SetBackgroundColor(engine::Color(0.8f, 0.9f, 0.84f));
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        auto* light = sun->AddComponent<engine::Light>();
        pet = engine::Instantiate(QuorbelinePrefab::Create(Body()));
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        mesh = view->UpdateableMesh();
        mesh->PreInitialize();
        auto* target = engine::GameObject::Create("UserTarget");
        target->GetTransform()->SetPosition({0, 1.5f, 30});

        home = project->CreateSubContainer();
        // Bound through a weak reference, since the camera belongs to its game object and not to
        // the container.
        home->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId("GameplayCamera");
        home->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
        home->Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
        home->Install<Game::Quorbeline::Visualizers::DirtSpotPickerInstaller>();
        home->Install(Game::Quorbeline::Visualizers::DirtVisualizerInstaller(Art().Dirt()));
        home->Install<Game::Services::Experience::PropertyChangeXPManagerInstaller>();
        home->Start();
        Tick(home);
        instance = home->Resolve<Game::Quorbeline::QuorbelineInstance>();
        picker = home->Resolve<Game::Quorbeline::Visualizers::DirtSpotPicker>();
        gaze = home->Resolve<Game::UserTarget::UserTargetManager>();
        // Lets the started services run for two frames before a test looks at the pet.
        Frames(2);

        // The callback captures this rig, so the name must be unregistered before the rig goes
        // away; the destructor does so.
        engine::SceneRegistry::Register(kTestSceneName, [this](engine::SceneBuildContext& context) {
            context.container.Bind<TweezersArt>().FromInstance(Tweezers());
            // Stands in for the real way back: it only counts the calls and finishes at once.
            context.container.Bind<HygieneMenuReturn>().FromInstance(std::make_shared<HygieneMenuReturn>(
                [this](engine::Container&) -> engine::Task<> {
                    ++returnsToHygiene;
                    co_return;
                }));
            CleaningScene::Build(context);
        });
    }
    // The order matters: the scene goes first because its container hangs under home, the ticks go
    // before the containers because they hold raw pointers to them, and home goes before its
    // parent project.
    ~CleaningSceneRig() {
        Unload();
        engine::SceneRegistry::Unregister(kTestSceneName);
        for (auto id : ticks) run->testApp.app().RemoveTick(id);
        home->Dispose();
        project->Dispose();
    }
    // Copies are barred because the scene callback points back at this very object.
    CleaningSceneRig(const CleaningSceneRig&) = delete;
    CleaningSceneRig& operator=(const CleaningSceneRig&) = delete;

    // Loaded on first use and then shared by all rigs in the process, so the files are read once.
    // The same holds for Art and Tweezers.
    static const std::shared_ptr<const QuorbelineBody>& Body() {
        static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
        return body;
    }
    static const Game::Quorbeline::Visualizers::NeedPropsArt& Art() {
        static const auto art = Game::Quorbeline::Visualizers::NeedPropsArt::Load(PET_ASSETS_DIR);
        return *art;
    }
    static const std::shared_ptr<TweezersArt>& Tweezers() {
        static const auto art = TweezersArt::Load(PET_ASSETS_DIR);
        return art;
    }

    // Must return void, as ASSERT_TRUE leaves the function on failure; the members below then stay
    // unset.
    void Load() {
        bool done = false;
        // Passing home as the parent lets the scene resolve the pet, the picker and the services
        // bound above it.
        auto load = engine::SceneManager::Current().LoadSceneAsync(kTestSceneName, engine::LoadSceneMode::Additive, {}, home);
        // Takes the task and the flag as parameters instead of captures: a coroutine's parameters
        // are kept in its frame, while captures stay in the lambda object.
        auto mark = [](engine::Task<engine::Scene*> task, bool& flag) -> engine::Task<> {
            co_await task;
            flag = true;
        };
        mark(std::move(load), done).Forget();
        Frames(1);
        ASSERT_TRUE(done) << "the cleaning scene did not load";
        scene = engine::SceneManager::Current().GetSceneContainer(engine::SceneManager::Current().GetScene(kTestSceneName));
        machine = scene->Resolve<CleaningStateMachine>();
        processor = scene->Resolve<DirtPickerProcessor>();
        squishing = scene->Resolve<SquishingController>();
        tool = engine::Ref<CleaningToolController>(scene->Resolve<CleaningToolController>());
    }
    // Does nothing when the scene is not loaded, so the destructor can call it after a test has
    // already unloaded.
    void Unload() {
        if (!engine::SceneManager::Current().IsLoaded(kTestSceneName)) return;
        engine::SceneManager::Current().UnloadSceneAsync(kTestSceneName).Forget();
        // The rig's own references are dropped before the frame runs, so they do not keep the
        // scene's objects alive past the unload.
        machine.reset();
        processor.reset();
        squishing.reset();
        scene.reset();
        Frames(1);
    }
    bool Loaded() const { return engine::SceneManager::Current().IsLoaded(kTestSceneName); }

    void Frames(int n) { run->testApp.Frames(n); }
    std::shared_ptr<engine::Texture2D> Shoot() {
        // Draws one more frame first, so the picture shows changes made since the last one.
        Frames(1);
        return run->testApp.app().Extension<engine::Graphics>().Screenshot();
    }
    // Counts 60 frames to the second: 0.5 gives 30. Rounding avoids losing a frame when the
    // product falls just under a whole number.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

    void SetCleaning(float level) {
        auto cleaning = run->Get<Game::Properties::CleaningProperty>();
        // The property takes a change, not a target: going from 0.6 to 0.4 passes -0.2.
        cleaning->UpdateLevelValue(level - cleaning->Level().Value());
    }
    float Cleaning() { return run->Get<Game::Properties::CleaningProperty>()->Level().Value(); }

    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Screen pixels per world unit on the drag plane (the camera is orthographic).
    float PixelsPerUnit() const { return (Screen({0, 1, 8}) - Screen({0, 0, 8})).Magnitude(); }
    // The first in the dictionary's own order, which need not be the nearest or the first placed;
    // null when no piece is left.
    Game::Quorbeline::Visualizers::Dirt* FirstPiece() const {
        return picker->DirtDictionary().empty() ? nullptr : picker->DirtDictionary().begin()->second.dirt.Get();
    }
    int PiecesLeft() const { return static_cast<int>(picker->DirtDictionary().size()); }
    int Touches() const {
        using Game::Quorbeline::StateMachine::States::BodyInteractionState;
        // Any other state of the pet makes the cast fail and counts as no touches.
        auto* busy = dynamic_cast<BodyInteractionState*>(instance->StateMachine()->CurrentState().get());
        return busy ? busy->InteractionsCount() : 0;
    }
    template <class State>
    bool In() const {
        // False before Load, when there is no machine; a state derived from State also matches.
        return machine && dynamic_cast<State*>(machine->CurrentState().get()) != nullptr;
    }
    // Where the pet looks now.
    bool GazeTarget(engine::Vector3& at) const {
        // Returns false and leaves the output alone when the scene or its gaze manager is absent.
        return provider() && provider()->TryGetTarget(at);
    }

    // Finger 0 goes down on the piece the tweezers hold, drags `by` world units (on the plane the
    // camera sees) in `steps` frames, and lifts unless told to hold.
    void Pull(engine::Vector2 from, engine::Vector3 by, int steps = 12, bool lift = true, int finger = 0) {
        simulator->TouchDown(finger, from);
        Frames(1);
        // Subtracting the projected origin cancels the camera's own offset and leaves a pure shift
        // in pixels, which is then added to the starting point.
        const engine::Vector2 to = from + (Screen(by) - Screen({0, 0, 0}));
        // Each move gets its own frame. With 12 steps the finger goes 1/12 of the way at a time
        // and the last move lands on the target; with 0 steps it does not move.
        for (int i = 1; i <= steps; ++i) {
            simulator->TouchMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        // With lift off the finger stays down after the call, so a test can look at the stretched
        // skin or add a second finger.
        if (lift) {
            simulator->TouchUp(finger);
            Frames(1);
        }
    }
    void Tap(engine::Vector2 at, int finger = 0) {
        simulator->TouchDown(finger, at);
        Frames(1);
        simulator->TouchUp(finger);
        Frames(1);
    }
    // The largest distance between a vertex's current and original place: 0 when the skin is fully
    // at rest, above 0 while it is stretched or settling.
    float FarthestVertexOffset() const {
        float worst = 0;
        for (int v = 0; v < mesh->VerticesCount(); ++v)
            worst = std::max(worst, (mesh->CurrentVertices()[static_cast<std::size_t>(v)] -
                                     mesh->OriginalVertices()[static_cast<std::size_t>(v)])
                                        .Magnitude());
        return worst;
    }

    // Declared first and so destroyed last, after the simulator and containers that were built on
    // its app.
    std::unique_ptr<Game::Properties::Testing::PropertiesTestRun> run;
    std::unique_ptr<engine::InputSimulator> simulator;
    // Made by member initializers, so the recorders exist before the constructor's body binds
    // them.
    std::shared_ptr<Game::Care::Testing::RecordingAnalytics> analytics =
        std::make_shared<Game::Care::Testing::RecordingAnalytics>();
    std::shared_ptr<RecordingCurrency> currency = std::make_shared<RecordingCurrency>();
    std::shared_ptr<Game::Economy::Testing::FakeExperienceService> experience =
        std::make_shared<Game::Economy::Testing::FakeExperienceService>();
    std::shared_ptr<engine::Container> project, home, scene;
    engine::Camera* camera = nullptr;
    engine::GameObject* pet = nullptr;
    Game::Quorbeline::View::QuorbelineView* view = nullptr;
    UpdateableMesh* mesh = nullptr;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> picker;
    std::shared_ptr<Game::UserTarget::UserTargetManager> gaze;
    std::shared_ptr<CleaningStateMachine> machine;
    std::shared_ptr<DirtPickerProcessor> processor;
    std::shared_ptr<SquishingController> squishing;
    // A Ref, since the tool is a component that lives and dies with its game object.
    engine::Ref<CleaningToolController> tool;
    int returnsToHygiene = 0;
    bool offscreen = false;

private:
    // Null before Load and whenever the scene has no such manager, which GazeTarget relies on.
    std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider> provider() const {
        auto manager = scene ? scene->TryResolve<CleaningUserTargetManger>() : nullptr;
        return manager ? manager->Provider() : nullptr;
    }
    // Drives a container's two tick phases from the app's loop. The lambdas hold a raw pointer so
    // that they do not extend the container's life, and the saved ids let the destructor remove
    // them in time.
    void Tick(const std::shared_ptr<engine::Container>& c) {
        auto& app = run->testApp.app();
        ticks.push_back(app.AddTick(engine::Phase::Update, engine::TickOrder::Tickables, [p = c.get()] { p->Tick(); }));
        ticks.push_back(
            app.AddTick(engine::Phase::LateUpdate, engine::TickOrder::LateTickables, [p = c.get()] { p->LateTick(); }));
    }
    std::vector<engine::App::TickId> ticks;
};

}  // namespace Game::Care::Cleaning::Testing
