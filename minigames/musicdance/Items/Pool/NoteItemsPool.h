#pragma once
// The board's notes, pooled: created from the note template under the pool's container, each through a
// child container that binds the session manager and its tutorial flag, so a note receives the canvas,
// the session manager and the mode provider.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Installer.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/musicdance/Items/NoteItem.h"

namespace engine {
class Canvas;
class Container;
class Transform;
}  // namespace engine

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::MusicAndDance::Items::Pool {

struct NoteObjectParams {
    engine::Prefab NoteItem;
    bool SpawnedByTutorial = false;
};

using NoteItemsPoolBase = Utils::Pools::MonoObjectsPool<Items::NoteItem, NoteObjectParams>;

class NoteItemsPool final : public NoteItemsPoolBase {
public:
    using NoteItemsPoolBase::NoteItemsPoolBase;
};

class NoteItemsCreator final
    : public Utils::Pools::PoolObjectCreator<engine::Ref<Items::NoteItem>, NoteObjectParams> {
public:
    NoteItemsCreator(engine::Ref<engine::Transform> poolContainer, std::weak_ptr<engine::Container> container)
        : _poolContainer(std::move(poolContainer)), _container(std::move(container)) {}

    engine::Ref<Items::NoteItem> Create(NoteObjectParams params) override;

    // A note made from the template under `parent`, injected from a child of `container`.
    static engine::Ref<Items::NoteItem> CreateFromTemplate(const engine::Prefab& prefab,
                                                           engine::Transform* parent,
                                                           engine::Container& container,
                                                           std::shared_ptr<IMiniGameManager> manager,
                                                           bool spawnedByTutorial);

private:
    engine::Ref<engine::Transform> _poolContainer;
    std::weak_ptr<engine::Container> _container;
};

class NotesPoolInstaller final : public engine::Installer {
public:
    NotesPoolInstaller(engine::Prefab noteTemplate, engine::Transform* poolContainer, engine::Canvas* canvas,
                       int itemsPreInstantiateCount = 2);

    void InstallBindings(engine::Container& container) override;

private:
    engine::Prefab _template;
    engine::Ref<engine::Transform> _poolContainer;
    engine::Ref<engine::Canvas> _canvas;
    int _itemsPreInstantiateCount;
};

}  // namespace Game::MiniGames::MusicAndDance::Items::Pool
