/*
 * Tells the container how to supply the snake game's services, using the scene objects given to
 * each installer's constructor. Field and Box are bound through weak handles to existing scene
 * objects, while the managers and handlers are single instances built by the container. The two
 * pools are assembled by hand inside sub-containers, because their constructors need lists and
 * helpers taken from the installer. NonLazy makes the container create a service without waiting
 * for another object to ask for it.
 */
#include "minigames/snake/SnakeSceneInstallers.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoSpawner.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/BoxSpawner.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/FieldStateUpdater.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/MoveUpdateHandler.h"
#include "minigames/snake/SelfCollisionUpdateHandler.h"
#include "minigames/snake/SnakeAnalyticsManager.h"
#include "minigames/snake/SnakeAudioManager.h"
#include "minigames/snake/SnakeAudioPool.h"
#include "minigames/snake/SnakeRespawnManager.h"
#include "minigames/snake/SnakeSegmentsManager.h"
#include "minigames/snake/SnakeStartupManager.h"
#include "minigames/snake/SwipeInputHandler.h"
#include "minigames/snake/TutorialUpdateHandler.h"

namespace Game::MiniGames::Snake {

void SnakeFieldInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Field>().FromWeak(_field.Weak());
}

SnakeSegmentsInstaller::SnakeSegmentsInstaller(std::vector<SnakeSegmentTemplate> templates,
                                               engine::Transform* companionsContainer, int eachItemsPreInstantiateCount)
    : _templates(std::move(templates)),
      _companionsContainer(companionsContainer),
      _eachItemsPreInstantiateCount(eachItemsPreInstantiateCount) {}

void SnakeSegmentsInstaller::InstallBindings(engine::Container& container) {
    // Only the pool is resolved out of the sub-container. The lambda captures copies of the
    // installer's fields, so the factory does not depend on the installer still existing when it
    // runs.
    container.Bind<SnakeSegmentPool>()
        .FromSubContainerResolve([templates = _templates, parent = _companionsContainer,
                                  each = _eachItemsPreInstantiateCount](engine::Container& sub) {
            sub.Bind<SnakeSegmentPool>()
                .FromMethod([templates, parent, each](engine::Injector& in) {
                    // Lists each template id as many times as it should be created in advance. Ids
                    // A and B with a count of 2 give A, A, B, B and an initial size of 4; a count
                    // of 0 gives an empty pool that has to create on demand.
                    std::vector<SnakeSegmentObjectParams> initial;
                    for (const auto& t : templates)
                        for (int i = 0; i < each; ++i) initial.push_back({t.id});
                    // The creator gets a weak pointer to the container. A shared one, if kept,
                    // would close a cycle from container to pool to creator and back, and none of
                    // them would be freed.
                    auto creator = std::make_shared<SnakeSegmentCreator>(
                        templates, in.GetContainer().weak_from_this(), parent);
                    return std::make_shared<SnakeSegmentPool>(
                        creator, std::make_shared<Utils::Pools::MonoSpawner<SnakeSegment>>(),
                        std::make_shared<Utils::Pools::MonoDespawner<SnakeSegment>>(),
                        std::vector<engine::Ref<SnakeSegment>>{}, static_cast<int>(initial.size()), initial);
                })
                .AsSingle();
        })
        .AsSingle();
    container.Bind<SnakeSegmentsManager>().AsSingle().NonLazy();
}

void SnakeLoopInstaller::InstallBindings(engine::Container& container) {
    container.Bind<FieldStateUpdater>().AsSingle().NonLazy();
    container.Bind<MoveUpdateHandler>().AsSingle().NonLazy();
    container.Bind<SnakeStartupManager>().AsSingle().NonLazy();
    // The id and the WhenInjectedInto condition restrict this binding to BoxSpawner; a plain
    // request for Box elsewhere is not answered by it.
    container.Bind<Box>().FromWeak(_box.Weak()).WithId(BoxSpawner::BOX_INSTANCE_ID).WhenInjectedInto<BoxSpawner>();
    container.Bind<BoxSpawner>().AsSingle().NonLazy();
    container.Bind<GrowUpdateHandler>().AsSingle().NonLazy();
    container.Bind<SelfCollisionUpdateHandler>().AsSingle().NonLazy();
    // Bound under its own class only. It becomes reachable for respawns by adding itself to the
    // events provider in Initialize, so it must exist even if nobody injects it.
    container.Bind<SnakeRespawnManager>().AsSingle().NonLazy();
}

void SwipeInputInstaller::InstallBindings(engine::Container& container) {
    // Both contracts lead to the same single instance, so a user of IInputHandler sees the state
    // of the one SwipeInputHandler.
    container.Bind<SwipeInputHandler, IInputHandler>().To<SwipeInputHandler>().AsSingle().NonLazy();
}

SnakeAudioInstaller::SnakeAudioInstaller(std::vector<engine::Ref<SnakeAudioSource>> audioSources,
                                         engine::Transform* audioSourcesContainer)
    : _audioSources(std::move(audioSources)), _audioSourcesContainer(audioSourcesContainer) {}

void SnakeAudioInstaller::InstallBindings(engine::Container& container) {
    // Here the manager is what leaves the sub-container, and the pool it works with stays private
    // to it.
    container.Bind<SnakeAudioManager>()
        .FromSubContainerResolve([sources = _audioSources, parent = _audioSourcesContainer](engine::Container& sub) {
            sub.Bind<SnakeAudioPool>()
                .FromMethod([sources, parent](engine::Injector&) {
                    // Unlike the segment pool, this one starts from ready-made items: the scene's
                    // sources go in as the existing stock, so the initial count is 0 and the
                    // parameter list empty. The creator gets the same sources.
                    return std::make_shared<SnakeAudioPool>(std::make_shared<SnakeAudioCreator>(sources, parent),
                                                            std::make_shared<Utils::Pools::MonoSpawner<SnakeAudioSource>>(),
                                                            std::make_shared<Utils::Pools::MonoDespawner<SnakeAudioSource>>(),
                                                            sources, 0, std::vector<SnakeAudioObjectParam>{});
                })
                .AsSingle();
            sub.Bind<SnakeAudioManager>().AsSingle().NonLazy();
        })
        .AsSingle()
        .NonLazy();
}

void SnakeAnalyticsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<SnakeAnalyticsManager>().AsSingle().NonLazy();
}

void SnakeTutorialInstaller::InstallBindings(engine::Container& container) {
    container.Bind<TutorialUpdateHandler>().AsSingle().NonLazy();
    // The views are copied into a shared instance that only SnakeTutorialManager can receive. The
    // copy holds handles to the same scene objects.
    container.Bind<SnakeTutorialViews>()
        .FromInstance(std::make_shared<SnakeTutorialViews>(_views))
        .WhenInjectedInto<SnakeTutorialManager>();
    container.Bind<SnakeTutorialManager>().AsSingle().NonLazy();
}

}  // namespace Game::MiniGames::Snake
