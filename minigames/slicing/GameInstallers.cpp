/*
 * Registers the slicing scene's services through factories that resolve their dependencies when
 * they run, not when they are installed. The bindings form chains: the layers feed spawning, which
 * feeds the stages and the hit points, while the pointer feeds the item raycasts, which feed
 * slicing. The director sits on top of the hit points and the stages. Services with a lifecycle
 * are also bound under its interfaces. A few values, such as the camera's pose and the starting
 * hit points, are read at install time and stay fixed from then on.
 */
#include "minigames/slicing/GameInstallers.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/signals/Signals.h"
#include "engine/ui/EventSystem.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/slicing/AnalyticsManager.h"
#include "minigames/slicing/DelayStageStepExecutor.h"
#include "minigames/slicing/PropertiesImpactManager.h"
#include "minigames/slicing/GameDirector.h"
#include "minigames/slicing/HitPointsManager.h"
#include "minigames/slicing/SlicerInstallers.h"
#include "minigames/slicing/SlicingManager.h"
#include "minigames/slicing/SpawningLayersProvider.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/StagesManager.h"
#include "minigames/slicing/StuffItemSpawnPoint.h"
#include "minigames/slicing/StuffItemTargetPoint.h"
#include "minigames/slicing/StuffRaycastManager.h"
#include "minigames/slicing/ThrowStageStepExecutor.h"
#include "minigames/slicing/UserPointerManager.h"
#include "minigames/slicing/UserPointerRaycaster.h"
#include "minigames/slicing/ZuvurOvezuInstaller.h"
#include "minigames/slicing/ui/Intro.h"

namespace Game::MiniGames::ZuvurOvezu {

void ZuvurOvezuInstaller::InstallBindings(engine::Container& container) { MiniGameSceneBindings::Install(container); }

void SpawningInstaller::InstallBindings(engine::Container& container) {
    engine::Camera* camera = _settings.camera;
    // The pose is read once, here, so the layers are built from where the camera stands at install
    // time even if it moves before the factory runs. Without a camera a default position and the
    // world's forward are used.
    const engine::Vector3 at = camera ? camera->GetTransform()->GetPosition() : engine::Vector3{};
    const engine::Vector3 forward = camera ? camera->GetTransform()->Forward() : engine::Vector3::Forward();
    // The three values are all floats, so the ids are what tells them apart when they are
    // resolved.
    container.BindValue(_settings.layerSize).WithId(std::string(SpawningLayersProvider::LayerSize));
    container.BindValue(_settings.layerMinDepth).WithId(std::string(SpawningLayersProvider::MinDepth));
    container.BindValue(_settings.layerMaxDepth).WithId(std::string(SpawningLayersProvider::MaxDepth));
    container.Bind<SpawningLayersProvider>()
        .FromMethod([at, forward](engine::Injector& in) {
            // The floats are read back from the container by id, and the direct dereference relies
            // on all three having been bound above.
            return std::make_shared<SpawningLayersProvider>(at, forward,
                                                            *in.Resolve<float>(SpawningLayersProvider::LayerSize),
                                                            *in.Resolve<float>(SpawningLayersProvider::MinDepth),
                                                            *in.Resolve<float>(SpawningLayersProvider::MaxDepth));
        })
        .AsSingle()
        .NonLazy();
    // The raw marker pointers become Refs here, because the lists are kept by a factory that runs
    // later.
    std::vector<engine::Ref<StuffItemSpawnPoint>> spawns(_settings.spawnPoints.begin(), _settings.spawnPoints.end());
    std::vector<engine::Ref<StuffItemTargetPoint>> targets(_settings.targetPoints.begin(), _settings.targetPoints.end());
    // The factory captures copies of the lists and the height, and nothing of this installer, so
    // it does not need the installer to be alive when it runs.
    container.Bind<SpawningManager>()
        .FromMethod([spawns, targets, height = _settings.deactivationHeight](engine::Injector& in) {
            return std::make_shared<SpawningManager>(in.Resolve<StuffItemsPool>(), in.Resolve<SpawningLayersProvider>(), spawns,
                                                     targets, height);
        })
        .AsSingle()
        .NonLazy();
}

void StagesInstaller::InstallBindings(engine::Container& container) {
    container.Bind<StagesManager>()
        .FromMethod([stages = _stages](engine::Injector& in) {
            // Executors are keyed by step type, so a type added to the stage data needs its own
            // entry here. They are not bound in the container; the stages manager receives them
            // with the map.
            std::map<StageStepData::Type, std::shared_ptr<StageStepExecutor>> executors;
            executors[StageStepData::Type::Throw] = std::make_shared<ThrowStageStepExecutor>(
                in.Resolve<SpawningManager>(), in.Resolve<StuffItemsConfig>());
            // One delay executor serves every stage, since it counts the completed ones to shorten
            // its waits: after 4 stages a delay of 1.1 seconds lasts 1.1 / (1 + 0.025 * 4) = 1
            // second. A new executor per stage would lose that count.
            executors[StageStepData::Type::Delay] =
                std::make_shared<DelayStageStepExecutor>(in.Resolve<Utils::TimeScale::TimeScaleManager>());
            return std::make_shared<StagesManager>(stages, std::move(executors));
        })
        .AsSingle()
        .NonLazy();
}

void UserPointerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<UserPointerRaycaster>()
        .FromMethod([camera = _camera, distance = _raycastCameraDistance](engine::Injector&) {
            // The camera is taken out of its Ref when the factory runs, not at install.
            return std::make_shared<UserPointerRaycaster>(camera.Get(), distance);
        })
        .AsSingle()
        .NonLazy();
    // One shared object stands behind all three types, so the pointer manager that gets
    // initialized and disposed is the same one the item raycasts resolve.
    container.Bind<UserPointerManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([trail = _pointerTrailRenderer, events = _eventSystem](engine::Injector& in) {
            // The input service is optional and may arrive as null, as may the trail and the event
            // system; the raycaster is required.
            return std::make_shared<UserPointerManager>(in.TryResolve<::Services::Input::IInputService>(),
                                                        in.Resolve<UserPointerRaycaster>(), events.Get(), trail.Get());
        })
        .AsSingle()
        .NonLazy();
}

void StuffRaycastInstaller::InstallBindings(engine::Container& container) {
    // Depends on the pointer manager, so the pointer bindings must be in the container before this
    // factory runs, whichever installer goes first.
    container.Bind<StuffRaycastManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([camera = _raycastCamera, mask = _layerMask](engine::Injector& in) {
            return std::make_shared<StuffRaycastManager>(in.Resolve<UserPointerManager>(), camera.Get(), mask);
        })
        .AsSingle()
        .NonLazy();
}

void SlicingInstaller::InstallBindings(engine::Container& container) {
    // The slicers listen to this manager's hits, so they must all share the one instance.
    container.Bind<SlicingManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) { return std::make_shared<SlicingManager>(in.Resolve<StuffRaycastManager>()); })
        .AsSingle()
        .NonLazy();
    // Unlike the factories here, this reads the camera at install time, so it has to be set by
    // then.
    engine::Camera* camera = _camera.Get();
    CommonItemSlicerInstaller(container).InstallBindings(camera);
    DangerItemSlicerInstaller(container).InstallBindings(camera);
    SpecialItemSlicerInstaller(container).InstallBindings(camera);
}

int HitPointsInstaller::StartValue(int sceneValue, int injected) {
    // An injected -1 means that no value was given. With a scene value of 2, -1 gives 2, 5 is cut
    // to 3 and 0 is raised to 1. The lower bound matters because the director ends the game at
    // zero hit points.
    return std::clamp(injected == -1 ? sceneValue : injected, 1, HitPointsManager::MaxHitPoints);
}

void HitPointsInstaller::InstallBindings(engine::Container& container) {
    int injected = -1;
    // Looked up at install time, so a loader must bind its value before this installer runs; one
    // bound later has no effect on the start value.
    if (auto given = container.TryResolve<std::int32_t>(INITIAL_HIT_POINTS)) injected = *given;
    const int start = StartValue(_initialHitPoints, injected);
    container.Bind<HitPointsManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([start](engine::Injector& in) {
            return std::make_shared<HitPointsManager>(in.Resolve<engine::SignalBus>(), in.Resolve<SpawningManager>(), start);
        })
        .AsSingle()
        .NonLazy();
}

void PropertiesImpactInstaller::InstallBindings(engine::Container& container) {
    container.Bind<PropertiesImpactManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) {
            // The multiplier is optional and is looked up when the factory runs, so it may be
            // bound after this installer.
            const auto multiplier =
                in.TryResolve<std::int32_t>(Game::Commands::Navigation::MiniGameLoadCommand::MULTIPLIER_ID);
            // The progress manager is required, while the accumulator may be null. A multiplier
            // that is absent, zero, negative or 1 becomes 1, and 3 stays 3, so the manager does
            // not receive a factor below 1.
            return std::make_shared<PropertiesImpactManager>(in.Resolve<Services::MiniGames::IMiniGameProgressManager>(),
                                                             in.TryResolve<Services::MiniGames::MiniGameImpactAccumulator>(),
                                                             multiplier && *multiplier > 1 ? *multiplier : 1);
        })
        .AsSingle()
        .NonLazy();
}

void AnalyticsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<AnalyticsManager, engine::IInitializable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) {
            // Analytics is optional: the scene can be built without the service, and the manager
            // is then handed a null pointer.
            return std::make_shared<AnalyticsManager>(in.Resolve<engine::SignalBus>(),
                                                      in.TryResolve<::Services::Analytics::IAnalyticsService>());
        })
        .AsSingle()
        .NonLazy();
}

void GameDirectorInstaller::InstallBindings(engine::Container& container) {
    // Bound as late-disposable rather than disposable, to match the director's LateDispose. It
    // still calls the hit points manager at that point, and its shared pointer keeps that object
    // alive until then.
    container.Bind<GameDirector, engine::IInitializable, engine::ILateDisposable>()
        .FromMethod([intro = _introPresenter](engine::Injector& in) {
            // Everything but the intro comes from the container. The intro is a scene object and
            // may be null, in which case the director goes straight to the stages.
            return std::make_shared<GameDirector>(in.Resolve<IMiniGameManager>(),
                                                  in.Resolve<Services::MiniGames::IMiniGamesEventsProvider>(),
                                                  in.Resolve<HitPointsManager>(), in.Resolve<StagesManager>(), intro.Get());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::MiniGames::ZuvurOvezu
