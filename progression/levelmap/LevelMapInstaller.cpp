/*
 * Fills the map scene's container from the objects handed to the installer. Scene components are
 * bound weakly, since the scene owns them, while assets and plain values are bound as they are.
 * The services are single instances made with the container, and those that need starting, ticking
 * or disposal are also bound under the matching engine interfaces.
 */
#include "progression/levelmap/LevelMapInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "progression/levelmap/Level.h"
#include "progression/levelmap/LevelMapCameraController.h"
#include "progression/levelmap/LevelMapFlowStarter.h"
#include "progression/levelmap/LevelMapFlowState.h"
#include "progression/levelmap/LevelMapGameplayCameraManager.h"
#include "progression/levelmap/LevelMapSelector.h"
#include "progression/levelmap/RewardRewardSpriteLoader.h"
#include "progression/levelmap/RewardsRewardsConfigProvider.h"
#include "progression/levelmap/TumboController.h"

namespace Game::LevelMap {

void LevelMapInstaller::InstallBindings(engine::Container& container) {
    using UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapGameplayCameraManager;
    // An object the scene lacks is not bound at all, so a user that tries to resolve it finds
    // nothing instead of a null instance.
    if (_objects.camera)
        container.Bind<engine::Camera>()
            .FromWeak(engine::Ref<engine::Camera>(_objects.camera).Weak())
            .WithId(LevelMapGameplayCameraManager::CameraId);
    if (_objects.scrollRect)
        container.Bind<engine::ScrollRect>()
            .FromWeak(engine::Ref<engine::ScrollRect>(_objects.scrollRect).Weak())
            .WithId(LevelMapCameraController::ScrollRectId);
    if (_objects.activePoint) container.Bind<engine::Material>().FromInstance(_objects.activePoint).WithId(Level::ActivePointId);
    if (_objects.inactivePoint)
        container.Bind<engine::Material>().FromInstance(_objects.inactivePoint).WithId(Level::InactivePointId);
    if (_objects.coinsSprite)
        container.Bind<engine::Sprite>().FromInstance(_objects.coinsSprite).WithId(RewardRewardSpriteLoader::CoinsSpriteId);
    // Color and scale have defaults in SceneObjects, so they need no check.
    container.BindValue<engine::Color>(_objects.textColor).WithId(Level::TextColorId);
    container.BindValue<float>(_objects.scaleFactor).WithId(Level::ScaleFactorId);
    if (_objects.tabDone) container.Bind<engine::Mesh>().FromInstance(_objects.tabDone).WithId(Level::TabDoneId);
    auto points = std::make_shared<LevelMapPoints>();
    // The list keeps its order, because a level's point is found by position: level 1 is the
    // first.
    points->points = _objects.tumboPoints;
    container.Bind<LevelMapPoints>().FromInstance(points).WithId(LevelMapPoints::Id);

    container.Bind<IRewardsConfigProvider, engine::IInitializable>().To<RewardsRewardsConfigProvider>().AsSingle().NonLazy();
    container.Bind<IRewardSpriteLoader, engine::IInitializable, engine::ILateDisposable>()
        .To<RewardRewardSpriteLoader>()
        .AsSingle()
        .NonLazy();
    auto levels = std::make_shared<LevelMapLevels>();
    // Order matters here too: where two stones overlap, the one listed first takes the press.
    for (Level* level : _objects.levels) levels->levels.emplace_back(level);
    container.Bind<LevelMapLevels>().FromInstance(levels);
    // Bound only under engine interfaces, so no other class asks for it by type; NonLazy makes
    // sure it exists.
    container.Bind<engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<LevelMapSelector>()
        .AsSingle()
        .NonLazy();
    // Both interfaces must share one instance: Initialize works out the state that MapState later
    // hands to the flow starter. A second instance would still report FirstEntry.
    container.Bind<IMapState, engine::IInitializable>().To<LevelMapFlowState>().AsSingle().NonLazy();
    // The pet is offered by its interface and weakly, so users must lock it and cope with it being
    // gone.
    if (_objects.tumbo)
        container.Bind<ITumboController>().FromWeak(
            std::weak_ptr<ITumboController>(engine::Ref<TumboController>(_objects.tumbo).Weak()));
    if (_objects.flowStarter)
        container.Bind<LevelMapFlowStarter>().FromWeak(engine::Ref<LevelMapFlowStarter>(_objects.flowStarter).Weak());
}

}  // namespace Game::LevelMap
