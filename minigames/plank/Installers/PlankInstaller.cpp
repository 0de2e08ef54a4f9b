/*
 * Fills the container with what the plank scene is built from: scene components, numbers and
 * prefabs set in the scene, settings read from remote config, and the manager classes. The
 * constructor stores the scene objects, and InstallBindings then registers them beside the
 * managers. Scene components are bound through weak references, so the container does not own
 * them, while the managers are single instances that the container creates. Values of the same
 * type are told apart by their PlankBindings ids, and some are offered to one class only.
 */
#include "minigames/plank/Installers/PlankInstaller.h"

#include <utility>
#include <vector>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Behaviours/MainCharacterController.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/PlankUI.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankAnimationManager.h"
#include "minigames/plank/Managers/PlankBindings.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/PlankPropertiesImpactManager.h"
#include "minigames/plank/Managers/PlankScoreCalculator.h"
#include "minigames/plank/Managers/PlankSpawnLevelManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankRecords.h"
#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"
#include "minigames/plank/Tutorial/TutorialPlankEntersManager.h"

namespace Game::MiniGames::Plank::Installers {

using namespace Managers;
using namespace Behaviours;

// The two prefabs are moved, as o is a copy that belongs to this call; the component pointers
// become Refs and may be null.
PlankInstaller::PlankInstaller(PlankSceneObjects o)
    : _strap(std::move(o._strap)),
      _tumbo(o._tumbo),
      _firstBuilding(o._firstBuilding),
      _boxSetUp(std::move(o._boxSetUp)),
      _cameraController(o._cameraController),
      mainCharacterController(o.mainCharacterController),
      _plankUI(o._plankUI),
      _audioManager(o._audioManager),
      _pressablePanel(o._pressablePanel),
      _strapStartPosition(o._strapStartPosition),
      buildingTypesCount(o.buildingTypesCount),
      characterTypesCount(o.characterTypesCount),
      _speedExtrudeStap(o._speedExtrudeStap) {}

void PlankInstaller::InstallBindings(engine::Container& container) {
    // 1
    if (_pressablePanel) container.Bind<PressablePanel>().FromWeak(_pressablePanel.Weak());
    // 2-5: a restart hands the accumulators over, and the helper then binds none.
    container.Bind<PlankPropertiesImpactManager, engine::IInitializable, engine::IDisposable>()
        .To<PlankPropertiesImpactManager>()
        .AsSingle()
        .NonLazy();
    MiniGameSceneBindings::Install(container);
    container.Bind<PlankProgressManager>().To<PlankProgressManager>().AsSingle().NonLazy();
    container.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
    // 6-8
    if (_audioManager) container.Bind<PlankAudioManager>().FromWeak(_audioManager.Weak());
    // A component missing from the scene gets no binding at all, so classes that take it must cope
    // without it, as PlankUI does with TryResolve for the audio manager.
    if (_plankUI) container.Bind<PlankUI>().FromWeak(_plankUI.Weak());
    if (_cameraController) container.Bind<CameraController>().FromWeak(_cameraController.Weak());
    // 9
    if (_tumbo) container.Bind<engine::GameObject>().FromWeak(_tumbo.Weak()).WithId(PlankBindings::TUMBO_GAMEOBJECT);
    // The config service has to be bound before this installer runs, because settings are read
    // here and not when a manager asks.
    const auto remote = container.Resolve<::Services::RemoteConfig::IRemoteConfigService>();
    // Bound as a finished value: the scene gets the settings as they were at install time.
    container.BindValue<StrapGameSettings>(ReadStrapGameSettings(*remote));
    // 10
    container.BindValue<std::int32_t>(characterTypesCount).WithId(PlankBindings::CHARACTER_TYPES_COUNT);
    container.Bind<PlankCompanionManager>().To<PlankCompanionManager>().AsSingle().NonLazy();
    // 11
    container.Bind<StrapController>().To<StrapController>().AsSingle().NonLazy();
    // Comes after the binding of StrapController itself, which relies on NonLazy building the
    // object after the install and not at the Bind call. The id and the target together keep this
    // bare float from being injected anywhere else.
    container.BindValue<float>(_speedExtrudeStap).WithId(PlankBindings::SPEED_EXTRUDE_STRAP).WhenInjectedInto<StrapController>();
    container.BindValue<engine::Prefab>(_strap).WithId(PlankBindings::STRAP_TEMPLATE).WhenInjectedInto<StrapController>();
    // 12
    container.BindValue<std::int32_t>(buildingTypesCount).WithId(PlankBindings::BUILDING_TYPES_COUNT);
    container.Bind<BuildingsSpawner>().To<BuildingsSpawner>().AsSingle().NonLazy();
    // The scene's first tower is offered to BuildingsSpawner alone and under an id, so another
    // class asking for a Building does not receive it.
    if (_firstBuilding)
        container.Bind<Buildings::Building>()
            .FromWeak(_firstBuilding.Weak())
            .WithId(PlankBindings::FIRST_BUILDING)
            .WhenInjectedInto<BuildingsSpawner>();
    // Same type as the strap template above; the id and the target keep the two prefabs apart.
    container.BindValue<engine::Prefab>(_boxSetUp).WithId(PlankBindings::BOX_SETUP).WhenInjectedInto<BuildingsSpawner>();
    // 13
    container.Bind<PlankScoreCalculator>().To<PlankScoreCalculator>().AsSingle().NonLazy();
    // 14
    container.Bind<PlankSpawnLevelManager>().To<PlankSpawnLevelManager>().AsSingle().NonLazy();
    // Read from the same config service and, with no target given, open to any class that asks by
    // this id.
    container.BindValue<std::vector<PlankLevelDistance>>(ReadLevelDistances(*remote)).WithId(PlankBindings::LEVEL_DISTANCE_LIST);
    // 15
    container.BindValue<engine::Vector3>(_strapStartPosition).WithId(PlankBindings::START_POS_STRAP);
    container.Bind<PlankGameplayManager>().To<PlankGameplayManager>().AsSingle().NonLazy();
    // 16
    container.Bind<PlankAnimationManager>().To<PlankAnimationManager>().AsSingle().NonLazy();
    // Limited to PlankAnimationManager: this binding does not serve another class that asks for
    // the character.
    if (mainCharacterController)
        container.Bind<MainCharacterController>()
            .FromWeak(mainCharacterController.Weak())
            .WhenInjectedInto<PlankAnimationManager>();
    // 17
    container.Bind<PlankStateMachine::MiniGamePlankStateMachine, engine::IInitializable, engine::ITickable,
                   engine::ILateDisposable>()
        .To<PlankStateMachine::MiniGamePlankStateMachine>()
        .AsSingle()
        .NonLazy();
    // 18
    container.Install<MiniGamesTutorialInstaller<Tutorial::TutorialPlankEntersManager>>();
}

}  // namespace Game::MiniGames::Plank::Installers
