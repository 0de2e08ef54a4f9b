/*
 * Builds a small washing scene inside a test app and drives it with simulated touches, so tests
 * can lather, shower and pop, then read what happened. The constructor works in a fixed order:
 * screen, needs, project container, camera and foam, scene container, listeners, as later steps
 * use what earlier ones made. Touch helpers change the simulator and step a frame; the scene's
 * events come back as public counters and lists. The destructor closes the scene container before
 * the project container it is a child of.
 */
#pragma once
// The rinse of the washing scene on a stepped app: a foam of bubbles at the origin lathered by hand, the
// washing camera looking back from +z, the real shower, bubble popping and their installers in the
// scene's order, real touches through the input simulator, and recording analytics and haptics.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/testing/RecordingAnalytics.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "care/washing/BubbleView.h"
#include "care/washing/BubblesPopInputProcessor.h"
#include "care/washing/BubblesPopInstaller.h"
#include "care/washing/BubblesPopSound.h"
#include "care/washing/FoamView.h"
#include "care/washing/ShowerView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/ShoweringInstaller.h"
#include "care/washing/ShoweringManager.h"
#include "care/washing/ShoweringSound.h"
#include "care/washing/SoapingManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "foundation/app/vibration/IVibrationService.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/needs/MoodProperty.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/QuorbelineView.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/washing/SoapConfig.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Washing::Testing {

// Stands in for the vibration service and keeps the requested haptics in the order they came.
class RecordingVibration final : public ::Services::Vibration::IVibrationService {
public:
    // Stays true whatever SetVibrationAvailability is told, so code that asks first still goes on
    // to vibrate.
    bool IsAvailable() const override { return true; }
    void Vibrate(engine::HapticType type) override { played.push_back(type); }
    void SetVibrationAvailability(bool) override {}
    std::vector<engine::HapticType> played;
};

class RinseRig {
public:
    // The same 9:16 shape that a shot width leads to, so both kinds of rig have a phone's
    // proportions.
    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kCameraSize = 10;
    static constexpr float kShotCameraSize = 13;
    // With the camera at y = -2, the origin appears 2 units above the middle of the picture.
    static constexpr float kShotCameraY = -2;

    using Overrides = Game::Properties::Testing::FakeRemoteConfig::Overrides;

    // impact: the remote showering impact list as its JSON text. A shot width puts the real pet under the
    // foam (which then rides its nose) and renders on an offscreen phone screen of that width.
    explicit RinseRig(const std::vector<engine::Vector3>& bubbles, float washing = 0.3f, std::string impact = "",
                      int shotWidth = 0)
        : run(std::make_unique<Game::Properties::Testing::PropertiesTestRun>(
              std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
              Game::Properties::Testing::PropertiesTestRun::kFirstStart, Overrides{{"showeringByActionImpact", impact}})) {
        auto& app = run->testApp.app();
        // Comes before AddPet, which loads the pet from these assets.
        app.Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        width = kWidth;
        height = kHeight;
        if (shotWidth > 0) {
            // The last argument, 0, keeps a driver the environment has chosen already. The
            // variable must be in place before UseOffscreen below.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
            std::string error;
            width = shotWidth;
            // Multiplied before dividing, since 16 / 9 alone is 1 in whole numbers: a width of 360
            // gives 5760 / 9 = 640.
            height = shotWidth * 16 / 9;
            offscreen = app.Extension<engine::Graphics>().UseOffscreen(width, height, &error);
            // An EXPECT, because a constructor cannot use the fatal ASSERT form. A failure lets
            // the constructor run on, so a test that takes pictures should assert offscreen
            // itself.
            EXPECT_TRUE(offscreen) << error;
        }
        // Touches and the rendered picture must share one pixel size, or a point from Screen would
        // land elsewhere on the screen.
        app.Extension<engine::InputSystem>().SetScreenSize(width, height);
        simulator = std::make_unique<engine::InputSimulator>(app);
        run->service->Bootstrap();
        // Takes away the modifiers that are there after bootstrapping, so they cannot shift the
        // levels set next.
        for (const auto& modifier : run->service->GetPropertyModifiers({})) run->service->RemovePropertyModifier(modifier);
        SetLevel<Game::Properties::WashingProperty>(washing);
        SetLevel<Game::Properties::MoodProperty>(0.5f);

        project = run->container->CreateSubContainer();
        project->Install<::Services::Input::InputServiceInstaller>();
        // The recorders are made by their member initializers, before this body runs, so tests
        // read the very instances the scene uses.
        project->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        project->Bind<::Services::Vibration::IVibrationService>().FromInstance(vibration);
        // Installs bindings into the project container, so it has to run before that container
        // starts.
        if (shotWidth > 0) AddPet();
        project->Start();
        Tick(project);

        auto* cameraObject = engine::GameObject::Create("WashingCamera");
        // At z = 40 and looking towards -z, the camera is 40 units from the plane z = 0; World
        // relies on that distance.
        cameraObject->GetTransform()->SetPosition({0, 0, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kCameraSize);
        if (shotWidth > 0) {
            // The whole pet in view, its face a little above the middle.
            cameraObject->GetTransform()->SetPosition({0, kShotCameraY, 40});
            camera->SetOrthographicSize(kShotCameraSize);
        }
        camera->SetBackgroundColor(engine::Color(0.8f, 0.9f, 0.84f));

        auto* foamObject = engine::GameObject::Create("Foam");
        foam = foamObject->AddComponent<FoamView>();
        std::vector<engine::Ref<BubbleView>> views;
        for (const auto& p : bubbles) {
            auto* child = engine::GameObject::Create("Bubble", foamObject->GetTransform());
            // Given as a local position, so the bubbles keep their layout when the foam object
            // moves.
            child->GetTransform()->SetLocalPosition(p);
            views.emplace_back(child->AddComponent<BubbleView>());
        }
        foam->SetBubbleViews(views);
        if (shotWidth > 0) {
            std::vector<SoapTypeToParticleSystem> systems;
            // One system for each soap type value from 0 up to and including Potion, so the foam
            // finds one for whichever of these types it is lathered with.
            for (int type = 0; type <= static_cast<int>(Game::Services::Washing::SoapType::Potion); ++type) {
                auto* child = engine::GameObject::Create("Bubbles", foamObject->GetTransform());
                auto* system = child->AddComponent<engine::ParticleSystem>();
                // With this off and emission disabled below, a system gives off nothing by itself.
                system->Main().playOnAwake = false;
                system->Main().startLifetime = 1;
                system->Emission().enabled = false;
                systems.push_back({static_cast<Game::Services::Washing::SoapType>(type), engine::Ref<engine::ParticleSystem>(system)});
            }
            foam->SetParticleSystems(systems);
        }

        // A child of the project container, so the scene finds the input, analytics, vibration and
        // any pet bindings there.
        scene = project->CreateSubContainer();
        // Camera and foam are bound weakly: the container hands them out but does not keep them
        // alive.
        scene->Bind<engine::Camera>()
            .FromWeak(engine::Ref<engine::Camera>(camera).Weak())
            .WithId(std::string(ShoweringInputProcessor::kCameraId));
        scene->Bind<FoamView>().FromWeak(engine::Ref<FoamView>(foam).Weak());
        scene->Bind<SoapingManager, engine::IInitializable>().To<SoapingManager>().AsSingle().NonLazy();
        scene->Install<ShoweringInstaller>();
        scene->Install<BubblesPopInstaller>();
        // Comes after the bindings and installers above, and before anything is resolved for the
        // tests below.
        scene->Start();
        // Tick appends to one list, so the scene's ids are its new tail. The project has added
        // two, one for Update and one for LateUpdate; the scene adds two more, and entries 2 and 3
        // move to sceneTicks while ticks shrinks back to two. CloseScene can then remove the
        // scene's alone.
        const std::size_t projectTicks = ticks.size();
        Tick(scene);
        sceneTicks.assign(ticks.begin() + static_cast<std::ptrdiff_t>(projectTicks), ticks.end());
        ticks.resize(projectTicks);
        soaping = scene->Resolve<SoapingManager>();
        rinse = scene->Resolve<ShoweringInputProcessor>();
        manager = scene->Resolve<ShoweringManager>();
        popping = scene->Resolve<BubblesPopInputProcessor>();
        showerSound = scene->Resolve<ShoweringSound>();
        popSound = scene->Resolve<BubblesPopSound>();
        shower = engine::Ref<ShowerView>(scene->Resolve<ShowerView>());
        // The pool is bound for the pop processor only: found by name.
        for (int i = 1; i <= BubblesPopInstaller::kBursts; ++i)
            if (auto* go = engine::GameObject::Find("BubblePop" + std::to_string(i)))
                bursts.emplace_back(go->GetComponent<engine::ParticleSystem>());
        // The loop skips a burst it cannot find, so a missing one shows up here as a short count.
        EXPECT_EQ(static_cast<int>(bursts.size()), BubblesPopInstaller::kBursts);

        // The level is read inside the event, so levelAtRinse tells what the need was at that very
        // moment. Both lists grow together: entry i of one belongs to entry i of the other.
        rinse->OnShowering().AddListener({this, [this](float p) {
            progress.push_back(p);
            levelAtRinse.push_back(Level<Game::Properties::WashingProperty>());
        }});
        rinse->OnShoweringFinished().AddListener({this, [this] { ++finished; }});
        manager->OnShoweringStart().AddListener({this, [this](engine::Vector3) { ++starts; }});
        manager->OnShoweringEnd().AddListener({this, [this](engine::Vector3) { ++ends; }});
        manager->OnBubblePop().AddListener({this, [this](engine::Vector3) { ++taps; }});
        popping->OnBubblePop().AddListener({this, [this](engine::Vector3 at) { popped.push_back(at); }});
        // Lets one frame pass before the test gets the rig.
        Frames(1);
    }
    ~RinseRig() {
        // Does nothing more if the test has closed the scene already, as the ids are cleared and
        // the pointer is reset.
        CloseScene();
        // The tick callbacks hold raw container pointers, so they go before the container does.
        for (auto id : ticks) run->testApp.app().RemoveTick(id);
        project->Dispose();
    }
    // The washing scene closes: its container is disposed.
    void CloseScene() {
        // Removed before the disposal, so no frame can tick a disposed scene.
        for (auto id : sceneTicks) run->testApp.app().RemoveTick(id);
        sceneTicks.clear();
        if (scene) scene->Dispose();
        scene.reset();
    }
    // Listeners and counters are tied to this object's address; a copy would share the containers
    // while the events still went to the first rig.
    RinseRig(const RinseRig&) = delete;
    RinseRig& operator=(const RinseRig&) = delete;

    template <class P>
    void SetLevel(float level) {
        // UpdateLevelValue takes a change, not a target: going from 0.8 to 0.3 passes -0.5.
        auto need = run->Get<P>();
        need->UpdateLevelValue(level - need->Level().Value());
    }
    template <class P>
    float Level() {
        return run->Get<P>()->Level().Value();
    }

    // Lathers every bubble with one soap sample each, which finishes soaping, and lets the shower come down.
    void Lather(engine::Color color = {0.4f, 0.7f, 1, 1}) {
        Game::Services::Washing::SoapConfig::Fields fields;
        fields.bubblesColor = color;
        const Game::Services::Washing::SoapConfig soap(fields, {});
        // Reads each bubble's present world position, not the point given to the constructor, as
        // the foam may have moved with the pet's nose.
        for (const auto& ref : foam->BubbleViews()) soaping->AddBubble(ref.Get()->GetTransform()->GetPosition(), soap);
        Seconds(0.7);
    }
    // A new wash: soaping may finish again.
    void NextWash(engine::Color color = {1, 0.6f, 0.2f, 1}) {
        soaping->ResetSoaping();
        Lather(color);
    }

    // Bubbles keep the order of the constructor's points. The index is not checked, so i must lie
    // between 0 and their count less one.
    BubbleView* Bubble(int i) const { return foam->BubbleViews()[static_cast<std::size_t>(i)].Get(); }
    // Counts the active bubbles: all of them after a full lather, 0 once the rinse is done.
    int Lathered() const {
        int n = 0;
        for (const auto& ref : foam->BubbleViews()) n += ref.Get()->IsActive() ? 1 : 0;
        return n;
    }
    engine::Transform* Head() const { return shower.Get()->Head(); }
    // The depth is dropped; World puts a point back on the plane z = 0.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The world point under a screen point, on the plane z = 0.
    engine::Vector3 World(engine::Vector2 screen) const {
        // 40 is the depth from the camera's z to the plane z = 0. The result's own z is replaced
        // by an exact 0.
        const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 40});
        return {w.x, w.y, 0};
    }
    engine::Vector2 HeadOnScreen() const { return Screen(Head()->GetPosition()); }

    void Frames(int n) { run->testApp.Frames(n); }
    std::shared_ptr<engine::Texture2D> Shoot() {
        // Steps a frame first, so that the picture shows changes made since the last one.
        Frames(1);
        return run->testApp.app().Extension<engine::Graphics>().Screenshot();
    }
    engine::Vector3 Nose() const {
        // Needs a rig with a shot width, since view is null without a pet. A pet that lacks the
        // key point answers the origin.
        auto* nose = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Nose);
        return nose ? nose->Container()->GetPosition() : engine::Vector3{};
    }
    void Seconds(double s) { run->testApp.Seconds(s); }
    void Down(engine::Vector2 at, int finger = 0) {
        // Like the move and the lift, followed by a frame, so the app sees each touch change
        // separately instead of several at once.
        simulator->TouchDown(finger, at);
        Frames(1);
    }
    void MoveTo(engine::Vector2 at, int finger = 0) {
        simulator->TouchMove(finger, at);
        Frames(1);
    }
    void Up(int finger = 0) {
        simulator->TouchUp(finger);
        Frames(1);
    }
    void Tap(engine::Vector2 at, int finger = 0) {
        // Takes two frames, one with the finger down and one after it lifts.
        Down(at, finger);
        Up(finger);
    }
    // Grabs the head at its centre, so the head trails the finger with no offset.
    void Grab() { Down(HeadOnScreen()); }
    // The finger goes to the world point (x, y) in `steps` frames, then holds still there for `hold` frames.
    void DragTo(engine::Vector3 world, int steps, int hold = 0) {
        // Starts from the last tracked point, so call GrabAndTrack first: Grab and Down leave
        // fingerAt alone.
        const engine::Vector2 from = fingerAt;
        const engine::Vector2 to = Screen(world);
        for (int i = 1; i <= steps; ++i) {
            // Even steps worked out from the start, so rounding does not build up: from x = 100 to
            // 200 in 4 steps the finger visits 125, 150, 175 and 200.
            fingerAt = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            MoveTo(fingerAt);
        }
        Frames(hold);
    }
    void GrabAndTrack() {
        // Stored before Grab steps a frame, in which the head may move; the next drag then starts
        // where the finger went down.
        fingerAt = HeadOnScreen();
        Grab();
    }
    int BurstsPlaying() const {
        int n = 0;
        // A burst object that is gone counts as not playing.
        for (const auto& ref : bursts) n += ref.Get() && ref.Get()->IsPlaying() ? 1 : 0;
        return n;
    }
    int PopsPlaying() const {
        int n = 0;
        for (const auto& ref : popSound->Instances()) n += ref.Get() && ref.Get()->IsPlaying() ? 1 : 0;
        return n;
    }
    int Events(const std::string& name) const {
        int n = 0;
        // Only exact names count, and an event sent twice counts twice.
        for (const auto& e : analytics->events) n += e == name ? 1 : 0;
        return n;
    }

    // Declared first and so destroyed last: the simulator and containers below work on the app it
    // owns.
    std::unique_ptr<Game::Properties::Testing::PropertiesTestRun> run;
    std::unique_ptr<engine::InputSimulator> simulator;
    std::shared_ptr<Game::Care::Testing::RecordingAnalytics> analytics =
        std::make_shared<Game::Care::Testing::RecordingAnalytics>();
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    std::shared_ptr<engine::Container> project, scene;
    // Plain pointers to components of objects created in the engine; the rig does not delete them.
    engine::Camera* camera = nullptr;
    FoamView* foam = nullptr;
    std::shared_ptr<SoapingManager> soaping;
    std::shared_ptr<ShoweringInputProcessor> rinse;
    std::shared_ptr<ShoweringManager> manager;
    std::shared_ptr<BubblesPopInputProcessor> popping;
    std::shared_ptr<ShoweringSound> showerSound;
    std::shared_ptr<BubblesPopSound> popSound;
    engine::Ref<ShowerView> shower;
    std::vector<engine::Ref<engine::ParticleSystem>> bursts;
    std::vector<float> progress;
    std::vector<float> levelAtRinse;
    std::vector<engine::Vector3> popped;
    // How often each event was raised since the rig was built; nothing resets them between washes,
    // so after NextWash they hold totals.
    int finished = 0, starts = 0, ends = 0, taps = 0;
    // Where DragTo last left the finger, in screen pixels.
    engine::Vector2 fingerAt;
    int width = kWidth, height = kHeight;
    bool offscreen = false;
    // Set by AddPet, and null on a rig without a shot width.
    Game::Quorbeline::View::QuorbelineView* view = nullptr;

private:
    void AddPet() {
        // Loaded once per process and shared by later rigs, which spares each of them the loading.
        static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        auto* light = sun->AddComponent<engine::Light>();
        auto* pet = engine::Instantiate(QuorbelinePrefab::Create(body));
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        // Prepares the mesh before the installer below is handed the view.
        view->UpdateableMesh()->PreInitialize();
        auto* target = engine::GameObject::Create("UserTarget");
        // On the camera's side of the pet, at z = 30 between the origin and the camera's 40.
        target->GetTransform()->SetPosition({0, 1.5f, 30});
        project->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
        project->Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
    }

    void Tick(const std::shared_ptr<engine::Container>& c) {
        auto& app = run->testApp.app();
        // Captures a raw pointer, which does not keep the container alive, so its ids must be
        // removed before it is released. Two ids are stored per container, and the constructor's
        // split of the list depends on their being appended at the end.
        ticks.push_back(app.AddTick(engine::Phase::Update, engine::TickOrder::Tickables, [p = c.get()] { p->Tick(); }));
        ticks.push_back(
            app.AddTick(engine::Phase::LateUpdate, engine::TickOrder::LateTickables, [p = c.get()] { p->LateTick(); }));
    }
    std::vector<engine::App::TickId> ticks, sceneTicks;
};

}  // namespace Game::Care::Washing::Testing
