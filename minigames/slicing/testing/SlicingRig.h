/*
 * Builds a small slicing scene without the session and records the signals it fires. Prepare makes
 * the camera, the art and the item configuration; Start binds the parts around them, starts the
 * project and subscribes the recorders; Finish disposes the container. Between Start and Finish a
 * test throws items with Spawn, lets them rise with Climb, cuts them with SwipeAcross and reads
 * the recorded fields.
 */
#pragma once
// The slicing game's parts without the session, for tests and benchmarks: a scene container with the signal bus, its time
// scale, the input service, the item pool made from the shipped templates, the spawning over three layers
// in front of an orthographic camera, the pointer, the hit detection and the three slicers.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/GameInstallers.h"
#include "minigames/slicing/SlicingManager.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/SpecialItemSlicer.h"
#include "minigames/slicing/StuffItemSpawnPoint.h"
#include "minigames/slicing/StuffItemTargetPoint.h"
#include "minigames/slicing/StuffItemsPoolInstaller.h"
#include "minigames/slicing/WholeStuffItemView.h"
#include "minigames/slicing/ZuvurOvezuArt.h"

namespace Game::MiniGames::ZuvurOvezu::Testing {

// The recorders capture this, so a started rig must stay at its address and not be copied or
// moved.
class SlicingRig {
public:
    // Must run before Start, which uses the items, the camera and the event system made here.
    void Prepare() {
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        // A portrait screen; the 240 pixel stroke of SwipeAcross covers a little under half of its
        // width.
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        art = ZuvurOvezuArt::Shared(PET_ASSETS_DIR);
        items = art->MakeItemsConfig();
        engine::GameObject* cameraGo = engine::GameObject::Create("Camera");
        cameraGo->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(9);
        camera->SetFarClipPlane(40);
        eventSystem = engine::UiFactory::CreateEventSystem();
    }
    void Finish() { container->Dispose(); }

    // `beforeStart` adds to the container before it starts.
    void Start(std::function<void(engine::Container&)> beforeStart = {}) {
        // Bindings go in first, then the project starts, and only then are parts resolved and
        // recorders subscribed.
        auto& c = *container;
        engine::SignalBusInstaller::Install(c);
        c.Install<::Services::Input::InputServiceInstaller>();
        c.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
        pool = engine::GameObject::Create("Pool");
        c.Install(StuffItemsPoolInstaller(items, pool->GetTransform(), 1));
        SpawningSettings spawning;
        spawning.camera = camera;
        // The markers sit at y -11, just above the deactivation height of -12 set below, so a
        // throw doesn't begin under the line where items are taken out.
        for (auto [point, x] : {std::pair{SpawnPoint::Left, -3.0f}, {SpawnPoint::Center, 0.0f}, {SpawnPoint::Right, 3.0f}}) {
            auto* marker = engine::GameObject::Create("Spawn")->AddComponent<StuffItemSpawnPoint>();
            marker->Setup(point);
            marker->GetTransform()->SetPosition({x, -11, 0});
            spawning.spawnPoints.push_back(marker);
        }
        // Only these three targets get a marker, so a test should aim its throws at one of them.
        for (auto [point, at] : {std::pair{TargetPoint::TopLeft, engine::Vector3{-3, 5, 0}},
                                 {TargetPoint::TopCenter, engine::Vector3{0, 6, 0}},
                                 {TargetPoint::BottomCenter, engine::Vector3{0, 1, 0}}}) {
            auto* marker = engine::GameObject::Create("Target")->AddComponent<StuffItemTargetPoint>();
            marker->Setup(point);
            marker->GetTransform()->SetPosition(at);
            spawning.targetPoints.push_back(marker);
        }
        spawning.deactivationHeight = -12;
        // Depths from 8 to 14 in layers of 2 give (14 - 8) / 2 = 3 layers.
        spawning.layerSize = 2;
        spawning.layerMinDepth = 8;
        spawning.layerMaxDepth = 14;
        // The settings are moved from here, so everything they need has to be filled in above.
        c.Install(SpawningInstaller(std::move(spawning)));
        c.Install(UserPointerInstaller(camera, 2, nullptr, eventSystem));
        // The shift makes a mask with one bit set, which limits the cut ray to the layer of the
        // items.
        c.Install(StuffRaycastInstaller(camera, 1 << ZuvurOvezuArt::kItemsLayer));
        c.Install(SlicingInstaller(camera));
        // The argument is empty by default, and calling an empty std::function throws. It runs
        // after the rig's own bindings, so it can add to them but not come before them.
        if (beforeStart) beforeStart(c);
        project.Start();
        bus = c.Resolve<engine::SignalBus>();
        // Subscribed after the start, so signals fired while the container starts are not
        // recorded.
        bus->Subscribe<CommonItemSlicingSignal>([this](const CommonItemSlicingSignal& s) { commons.push_back(s); });
        bus->Subscribe<DangerItemSlicedSignal>([this](const DangerItemSlicedSignal&) { ++dangers; });
        bus->Subscribe<SpecialItemSlicingSignal>([this](const SpecialItemSlicingSignal& s) { specials.push_back(s.hitsCount); });
        bus->Subscribe<SpecialItemHitSignal>([this](const SpecialItemHitSignal& s) { hits.push_back(s.hitsCount); });
        spawningManager = c.Resolve<SpawningManager>();
        timeScale = c.Resolve<Utils::TimeScale::TimeScaleManager>();
    }

    // Needs Start to have run, as the spawning manager is null until then. Each throw asks for the
    // closest layer.
    StuffItem* Spawn(const std::string& id, SpawnPoint from = SpawnPoint::Center, TargetPoint to = TargetPoint::TopCenter) {
        return spawningManager->Spawn(id, from, to, PreferredLayerDepth::Closest);
    }
    // Lets the throws climb near the top of their arcs.
    void Climb(double seconds = 1.4) { app.Seconds(seconds); }
    // Gives the point for the current frame only. A flying item moves on, so take it right before
    // the swipe, and while the item still has its whole view.
    engine::Vector2 ScreenPointOf(const StuffItem* item) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(item->WholeView()->GetTransform()->GetPosition());
        return {p.x, p.y};
    }
    engine::InputSimulator& Input() { return app.app().Extension<engine::InputSimulator>(); }
    // One finger across the point, left to right in `steps` moves.
    void SwipeAcross(engine::Vector2 at, int finger = 0, int steps = 8) {
        // The stroke starts 120 pixels left of the point and ends 120 pixels right of it.
        Input().TouchDown(finger, {at.x - 120, at.y});
        app.Frame();
        // With 8 steps each move is 30 pixels, and the fourth lands exactly on the point. A frame
        // after each move lets the game see separate positions rather than one jump.
        for (int i = 1; i <= steps; ++i) {
            Input().TouchMove(finger, {at.x - 120 + 240.0f * static_cast<float>(i) / static_cast<float>(steps), at.y});
            app.Frame();
        }
        Input().TouchUp(finger);
        // One more frame lets the release be handled before the test goes on.
        app.Frame();
    }

    // Members are built in this order and destroyed in reverse: the app outlives the project, and
    // the project has to exist before container is taken from it.
    engine::testing::TestApp app{7};
    engine::ProjectContext project;  // ticks the container with the frame loop
    std::shared_ptr<engine::Container> container = project.GetContainer();
    std::shared_ptr<const ZuvurOvezuArt> art;
    std::shared_ptr<StuffItemsConfig> items;
    engine::Camera* camera = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::GameObject* pool = nullptr;
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<SpawningManager> spawningManager;
    std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScale;
    // These four records grow for as long as the rig lives and are not cleared between swipes, so
    // compare against the earlier size or count when a test makes several.
    std::vector<CommonItemSlicingSignal> commons;
    int dangers = 0;
    std::vector<int> specials;
    std::vector<int> hits;
};

}  // namespace Game::MiniGames::ZuvurOvezu::Testing

