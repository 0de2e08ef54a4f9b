/*
 * Builds the notes pool and the notes it hands out. InstallBindings sets up a sub-container with
 * the canvas and a single NoteItemsPool, whose NoteItemsCreator turns each request into a note
 * through CreateFromTemplate. Each note gets a further child container, so its manager and
 * tutorial flag stay its own while the canvas comes from the pool's container.
 */
#include "minigames/musicdance/Items/Pool/NoteItemsPool.h"

#include <stdexcept>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Canvas.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoSpawner.h"

namespace Game::MiniGames::MusicAndDance::Items::Pool {

engine::Ref<Items::NoteItem> NoteItemsCreator::CreateFromTemplate(const engine::Prefab& prefab,
                                                                  engine::Transform* parent,
                                                                  engine::Container& container,
                                                                  std::shared_ptr<IMiniGameManager> manager,
                                                                  bool spawnedByTutorial) {
    auto child = container.CreateSubContainer();
    child->Bind<IMiniGameManager>().FromInstance(std::move(manager));
    // The id must match the one NoteItem::Inject asks for, as a bare bool would say nothing about
    // its purpose.
    child->BindValue<bool>(spawnedByTutorial).WithId(Items::NoteItem::kSpawnedByTutorialId);
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, prefab, std::move(options));
    Items::NoteItem* note = root ? root->GetComponent<Items::NoteItem>() : nullptr;
    // Both an empty result and a root without a NoteItem end here, so callers always receive a
    // note.
    if (!note) throw std::runtime_error("the note template \"" + prefab.name + "\" makes no note");
    return engine::Ref<Items::NoteItem>(note);
}

engine::Ref<Items::NoteItem> NoteItemsCreator::Create(NoteObjectParams params) {
    // The creator holds its container weakly, so it has to be locked for the length of the call; a
    // pool used after its container is gone throws.
    auto container = _container.lock();
    if (!container) throw std::runtime_error("the notes pool outlived its scene");
    return CreateFromTemplate(params.NoteItem, _poolContainer.Get(), *container,
                              container->Resolve<IMiniGameManager>(), params.SpawnedByTutorial);
}

NotesPoolInstaller::NotesPoolInstaller(engine::Prefab noteTemplate, engine::Transform* poolContainer,
                                       engine::Canvas* canvas, int itemsPreInstantiateCount)
    : _template(std::move(noteTemplate)),
      _poolContainer(poolContainer),
      _canvas(canvas),
      _itemsPreInstantiateCount(itemsPreInstantiateCount) {}

void NotesPoolInstaller::InstallBindings(engine::Container& container) {
    // The lambdas below capture copies, not this, so they do not depend on the installer still
    // being alive when they run.
    const engine::Prefab prefab = _template;
    const engine::Ref<engine::Transform> poolContainer = _poolContainer;
    const engine::Ref<engine::Canvas> canvas = _canvas;
    const int count = _itemsPreInstantiateCount;
    // The pool lives in a private sub-container of its own, which also holds what its notes are given.
    container.Bind<NoteItemsPool>()
        .FromSubContainerResolve([prefab, poolContainer, canvas, count](engine::Container& sub) {
            // The canvas is optional: without this binding the notes fall back to a scale factor
            // of 1. The weak binding leaves its ownership elsewhere.
            if (canvas.Get()) sub.Bind<engine::Canvas>().FromWeak(canvas.Weak());
            // A shared pointer here would close a ring, with the container keeping the pool, the
            // pool its creator and the creator the container, and none would be freed.
            std::weak_ptr<engine::Container> self = sub.weak_from_this();
            sub.Bind<NoteItemsPool>()
                .FromMethod([prefab, poolContainer, count, self](engine::Injector&) {
                    // A negative count is treated as 0. A count of 2 gives two equal entries with
                    // the tutorial flag off, which SetupNoteItem can change later for each use.
                    std::vector<NoteObjectParams> initial(static_cast<std::size_t>(count > 0 ? count : 0),
                                                          NoteObjectParams{prefab, false});
                    return std::make_shared<NoteItemsPool>(
                        std::make_shared<NoteItemsCreator>(poolContainer, self),
                        std::make_shared<Utils::Pools::MonoSpawner<Items::NoteItem>>(),
                        std::make_shared<Utils::Pools::MonoDespawner<Items::NoteItem>>(),
                        std::vector<engine::Ref<Items::NoteItem>>{}, count > 0 ? count : 0, initial);
                })
                .AsSingle();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::MiniGames::MusicAndDance::Items::Pool
