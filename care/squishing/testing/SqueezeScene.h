/*
 * Builds a whole container scene and drives it frame by frame. The constructor sets up the screen
 * and input, creates the camera, light and pet, binds the fakes, runs the installers, starts the
 * container, and then hooks its ticks to the app's phases. The touch helpers send input to the
 * simulator and step real frames, so a gesture has been processed by the time a helper returns.
 * The destructor unhooks the ticks before it disposes of the container.
 */
#pragma once
// A small scene for squeezing tests: the generated pet facing an orthographic camera, its needs, the
// real input service fed by the engine's input simulator, and the pet's body made squishable with the
// manual squeezing, sound and gaze installers, as the mood scene places them. Offscreen() renders it.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "care/squishing/ManualSquishingInstaller.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/SquishingController.h"
#include "care/squishing/SquishingInstaller.h"
#include "care/squishing/SquishingSoundConfig.h"
#include "care/squishing/SquishingSoundInstaller.h"
#include "care/squishing/SquishingSoundPlayer.h"
#include "care/squishing/SquishingUserTargetInstaller.h"
#include "care/squishing/SquishingUserTargetManager.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "care/testing/RecordingAnalytics.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/view/QuorbelineView.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Testing {

// One flag answers for every step and for the whole tutorial, so completing any step completes
// them all. Tests can set or read it directly.
class FakeTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep) override { return squishingDone; }
    void SetStepCompleted(::Services::Tutorial::TutorialStep) override { squishingDone = true; }
    bool IsGameFlowTutorialCompleted() override { return squishingDone; }
    bool squishingDone = true;
};

struct SqueezeSceneOptions {
    ManualSquishingSettings squishing{};
    bool tutorialDone = true;
    Game::Properties::Testing::FakeRemoteConfig::Overrides remote{};
    // Renders to an offscreen phone screen of this size; 0: no rendering.
    int offscreenWidth = 0, offscreenHeight = 0;
    // Half the camera's view height, in units at the pet.
    float cameraSize = 12;
};

class SqueezeScene {
public:
    // The options come by value so that the remote overrides can be moved into the run; the other
    // options are read later in the body and are not touched by that move.
    explicit SqueezeScene(SqueezeSceneOptions options = {})
        : run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
              Game::Properties::Testing::PropertiesTestRun::kFirstStart, std::move(options.remote)) {
        auto& app = run.testApp.app();
        app.Extension<engine::TaskScheduler>();
        if (options.offscreenWidth > 0) {
            // This is set before the offscreen device is asked for, because SDL reads it when its
            // video starts. The last argument, 0, keeps a value that the environment already has.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
            std::string error;
            // Tests can read the outcome from offscreen, which also stays false when no rendering
            // was asked for.
            offscreen = app.Extension<engine::Graphics>().UseOffscreen(options.offscreenWidth, options.offscreenHeight, &error);
            app.Extension<engine::InputSystem>().SetScreenSize(options.offscreenWidth, options.offscreenHeight);
        } else {
            app.Extension<engine::Graphics>().UseNull(540, 960);
            // Input gets the same size as the graphics in both branches, so that touch pixels and
            // camera pixels agree. At 960 pixels high and the default camera size of 12, the view
            // spans 24 units, or 40 pixels a unit.
            app.Extension<engine::InputSystem>().SetScreenSize(540, 960);
        }
        simulator = std::make_unique<engine::InputSimulator>(app);
        run.service->Bootstrap();

        auto* cameraObject = engine::GameObject::Create("GameplayCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(options.cameraSize);
        camera->SetBackgroundColor(engine::Color(0.8f, 0.9f, 0.84f));
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        auto* light = sun->AddComponent<engine::Light>();
        // Static, so the body is loaded once per process and shared by the scenes that follow;
        // each scene still gets its own pet from the prefab.
        static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
        pet = engine::Instantiate(QuorbelinePrefab::Create(body));
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        mesh = view->UpdateableMesh();
        gazeTarget = engine::GameObject::Create("UserTarget")->GetTransform();
        // In front of the pet, on the line between it and the camera at z = 40.
        gazeTarget->SetPosition({0, 0, 30});

        // Set before the container starts, so that whatever asks during the start already gets the
        // chosen answer.
        tutorial->squishingDone = options.tutorialDone;
        // A child of the run's container: the scene adds its own bindings there and can be
        // disposed of apart from the run.
        scene = run.container->CreateSubContainer();
        scene->Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        scene->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        // Bound under an id, so it has to be asked for by that id as well as by type.
        scene->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId("GameplayCamera");
        scene->Install<::Services::Input::InputServiceInstaller>();
        scene->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
        scene->Install(Game::UserTarget::UserTargetInstaller(engine::Ref<engine::Transform>(gazeTarget), 5));
        scene->Install(SquishingInstaller(view));
        scene->Install(ManualSquishingInstaller(options.squishing));
        // The installer gets a copy, so changing sounds after construction does not reach the
        // player.
        scene->Install(SquishingSoundInstaller(std::make_shared<SquishingSoundConfig>(sounds)));
        scene->Install<SquishingUserTargetInstaller>();
        // Subscribed before the start, so that requests raised while the scene starts are counted
        // too.
        scene->Resolve<engine::SignalBus>()->Subscribe<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>(
            [this](const Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal&) { ++levelRequests; });
        scene->Start();
        instance = scene->Resolve<Game::Quorbeline::QuorbelineInstance>();
        controller = scene->Resolve<SquishingController>();
        squishing = scene->Resolve<ManualSquishingManager>();
        player = scene->Resolve<SquishingSoundPlayer>();
        gaze = scene->Resolve<SquishingUserTargetManager>();
        // The callback holds a raw pointer, so it must be removed before the container goes. The
        // check inside lets a test dispose of the scene early and still run frames.
        tick = app.AddTick(engine::Phase::Update, engine::TickOrder::Tickables, [s = scene.get()] {
            if (!s->IsDisposed()) s->Tick();
        });
        lateTick = app.AddTick(engine::Phase::LateUpdate, engine::TickOrder::LateTickables, [s = scene.get()] {
            if (!s->IsDisposed()) s->LateTick();
        });
        // Tests begin with a scene that has already ticked, not with one that has merely been
        // started.
        Frames(2);
    }
    ~SqueezeScene() {
        run.testApp.app().RemoveTick(tick);
        run.testApp.app().RemoveTick(lateTick);
        if (!scene->IsDisposed()) scene->Dispose();
    }
    // A copy would remove the same ticks a second time, and the signal handler would still point
    // at the first object.
    SqueezeScene(const SqueezeScene&) = delete;
    SqueezeScene& operator=(const SqueezeScene&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) run.testApp.Frame();
    }
    void Seconds(double s) { run.testApp.Seconds(s); }
    // Drops the depth, since touches need only the pixel position.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    int KeyVertex(Game::Quorbeline::View::KeyPointType type) const {
        return view->GetKeyPoint(type)->AttachedVertexIndex();
    }
    // Rest and Now are both in the mesh's own space, so their difference is the deformation alone,
    // without the tilt of the body. The index must be a valid vertex, as it is not checked.
    engine::Vector3 Rest(int v) const { return mesh->OriginalVertices()[static_cast<std::size_t>(v)]; }
    engine::Vector3 Now(int v) const { return mesh->CurrentVertices()[static_cast<std::size_t>(v)]; }
    // Built from the rest position, so a touch aimed at a vertex does not wander while that vertex
    // is being pulled.
    engine::Vector3 World(int v) const { return mesh->GetTransform()->TransformPoint(Rest(v)); }
    engine::Vector2 ScreenOf(Game::Quorbeline::View::KeyPointType type) const { return Screen(World(KeyVertex(type))); }
    // The pet's count of touches on it; 0 when it is not being touched.
    int Touches() const {
        using Game::Quorbeline::StateMachine::States::BodyInteractionState;
        // The cast gives null in any other state, which is what makes the count 0.
        auto* busy = dynamic_cast<BodyInteractionState*>(instance->StateMachine()->CurrentState().get());
        return busy ? busy->InteractionsCount() : 0;
    }
    // A finger down, moved in `steps` frames by `by` pixels, each step its own frame.
    void Down(int finger, engine::Vector2 at) {
        simulator->TouchDown(finger, at);
        Frames(1);
    }
    void Drag(int finger, engine::Vector2 from, engine::Vector2 by, int steps) {
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, so no error adds up and the last step
            // lands on from + by. A drag of -40 in 4 steps visits -10, -20, -30 and -40; with 0
            // steps nothing moves and no frame runs.
            simulator->TouchMove(finger, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
    }
    void Up(int finger) {
        simulator->TouchUp(finger);
        Frames(1);
    }

    // Declared first so that it is destroyed last: the simulator and the scene below use the app
    // inside it.
    Game::Properties::Testing::PropertiesTestRun run;
    std::unique_ptr<engine::InputSimulator> simulator;
    bool offscreen = false;
    // Loaded by the member initializer, so it is ready before the constructor body hands it to the
    // sound installer.
    SquishingSoundConfig sounds = SquishingSoundConfig::Load(PET_ASSETS_DIR);
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<Game::Care::Testing::RecordingAnalytics> analytics =
        std::make_shared<Game::Care::Testing::RecordingAnalytics>();
    // The raw pointers here are borrowed from the engine's objects; this class does not free them.
    engine::Camera* camera = nullptr;
    engine::GameObject* pet = nullptr;
    Game::Quorbeline::View::QuorbelineView* view = nullptr;
    UpdateableMesh* mesh = nullptr;
    engine::Transform* gazeTarget = nullptr;
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    std::shared_ptr<SquishingController> controller;
    std::shared_ptr<ManualSquishingManager> squishing;
    std::shared_ptr<SquishingSoundPlayer> player;
    std::shared_ptr<SquishingUserTargetManager> gaze;
    // Counts PropertyLevelRequireSignal over the whole life of the scene; a test that wants only
    // its own part has to note the value first.
    int levelRequests = 0;

private:
    engine::App::TickId tick = 0, lateTick = 0;
};

}  // namespace Game::Care::Testing
