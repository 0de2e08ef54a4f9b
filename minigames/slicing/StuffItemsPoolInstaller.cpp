/*
 * Binds the templates and a single pool to the scene container, the pool being built by a stored
 * factory. That factory joins the item creator, the spawner, the despawner, the pre-made items and
 * the list of ids to start with. Later the creator turns an id into a new instance of its
 * template's prefab under the pool container.
 */
#include "minigames/slicing/StuffItemsPoolInstaller.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoSpawner.h"

namespace Game::MiniGames::ZuvurOvezu {

// A null config ends in the same exception as an unknown id, so the prefab is read only from a
// template that was found.
engine::Ref<StuffItem> StuffItemCreator::Create(StuffItemObjectParams parameters) {
    const StuffItemTemplate* item = _itemsConfig ? _itemsConfig->Find(parameters.id) : nullptr;
    if (!item) throw std::runtime_error("slicing: no item template has the id \"" + parameters.id + "\"");
    Utils::Pools::MonoObjectParams params;
    params.templateObject = item->prefab;
    params.parent = _poolContainer;
    return _monoByDiContainerCreator->Create(std::move(params));
}

StuffItemsPoolInstaller::StuffItemsPoolInstaller(std::shared_ptr<const StuffItemsConfig> itemsConfig,
                                                 engine::Transform* poolContainer, int eachItemsPreInstantiateCount,
                                                 std::vector<engine::Ref<StuffItem>> preInstantiatedItems)
    : _itemsConfig(std::move(itemsConfig)),
      _poolContainer(poolContainer),
      _eachItemsPreInstantiateCount(eachItemsPreInstantiateCount),
      _preInstantiatedItems(std::move(preInstantiatedItems)) {}

void StuffItemsPoolInstaller::InstallBindings(engine::Container& container) {
    // Binds the very instance the creator searches, so whoever resolves the config sees the same
    // templates as the pool.
    container.Bind<StuffItemsConfig>().FromInstance(std::const_pointer_cast<StuffItemsConfig>(_itemsConfig));
    // The pool lives in the scene container itself, so its items are injected from there.
    std::weak_ptr<engine::Container> scene = container.weak_from_this();
    // The factory keeps a copy of the installer, so it does not depend on the installer's
    // lifetime. It holds the container weakly, because the container holds the factory and a
    // shared pointer would form a cycle.
    container.Bind<StuffItemsPool>()
        .FromMethod([this_ = *this, scene](engine::Injector&) {
            // The lock succeeds only while a shared_ptr owns the container; otherwise the weak
            // pointer is empty and building the pool throws.
            auto owner = scene.lock();
            if (!owner) throw std::runtime_error("slicing: the scene container is gone");
            auto creator = std::make_shared<StuffItemCreator>(
                this_._itemsConfig, this_._poolContainer, std::make_shared<Utils::Pools::MonoByDiContainerCreator<StuffItem>>(owner));
            const auto initial = this_.GetInitialItemsConfigs();
            return std::make_shared<StuffItemsPool>(std::move(creator), std::make_shared<Utils::Pools::MonoSpawner<StuffItem>>(),
                                                    std::make_shared<Utils::Pools::MonoDespawner<StuffItem>>(),
                                                    this_._preInstantiatedItems, static_cast<int>(initial.size()), initial);
        })
        .AsSingle()
        .NonLazy();
}

// Repeats each id in a row: templates A and B with a count of 2 give A, A, B, B, so the pool is
// told 4. A count of zero or less, or a null config, gives an empty list.
std::vector<StuffItemObjectParams> StuffItemsPoolInstaller::GetInitialItemsConfigs() const {
    std::vector<StuffItemObjectParams> out;
    if (!_itemsConfig) return out;
    for (const auto& item : _itemsConfig->Items())
        for (int i = 0; i < _eachItemsPreInstantiateCount; ++i) out.push_back({item.id});
    return out;
}

}  // namespace Game::MiniGames::ZuvurOvezu
