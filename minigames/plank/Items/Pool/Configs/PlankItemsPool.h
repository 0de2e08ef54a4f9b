/*
 * Control runs from InstallBindings, which binds the config in the outer container, to
 * InstallPool, which fills the sub-container, and on to the creator when a new copy is needed. A
 * request carries its id twice: in the selector, matched against the items' own Id(), and in
 * ItemObjectParams, matched against the template ids. Both have to hold the same id, or a reused
 * item and a new copy would differ in kind.
 */
#pragma once
// The pattern both plank pools follow: templates keyed by id, a selector that takes a free item of the id
// asked for, a creator that copies the matching template through the scene's container (so the copy is
// injected) under the pool's parent, and an installer that fills a private sub-container with the pool.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoByDiContainerCreator.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/MonoSpawner.h"
#include "foundation/utils/pools/PoolObjectCreator.h"

namespace Game::MiniGames::Plank::Items::Pool::Configs {

template <class TId>
struct ItemTemplate {
    TId id{};
    engine::Prefab prefab;
};

// TItem is not used inside, but it makes the config of one pool a different type from that of
// another, so both can be bound by type in one container even when their ids share a type.
template <class TItem, class TId>
struct ItemsConfig {
    std::vector<ItemTemplate<TId>> Items;
};

template <class TItem, class TId>
struct ItemObjectParams {
    TId id{};
};

template <class TItem, class TId>
class ItemSelector final : public Utils::Pools::IPoolObjectSelector<engine::Ref<TItem>> {
public:
    explicit ItemSelector(TId target) : targetId(std::move(target)) {}

    // Returns the first live item with the wanted id, or an empty reference when none matches. The
    // scan stops at the smaller of count and the list's size, and empty references are skipped.
    // Create does not write an id into its copy, so the prefab itself must report the id its
    // template is listed under.
    engine::Ref<TItem> Select(const std::vector<engine::Ref<TItem>>& items, int count) override {
        for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i)
            if (TItem* item = items[static_cast<std::size_t>(i)].Get(); item && item->Id() == targetId) return items[i];
        return {};
    }

    TId targetId;
};

// The parent new items are created under.
struct ItemsParent {
    engine::Ref<engine::Transform> transform;
};

template <class TItem, class TId>
class ItemCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<TItem>, ItemObjectParams<TItem, TId>> {
public:
    void Inject(engine::Injector& in) {
        in.Resolve(_config);
        in.Resolve(_parent);
        // Held weakly because the container keeps this creator as a single instance; a shared
        // pointer back would form a cycle and neither would be freed.
        _container = in.GetContainer().weak_from_this();
    }

    // The first template with the id wins, so a later duplicate is never copied. An unknown id
    // throws instead of returning an empty item, which lets callers use the result without a
    // check.
    engine::Ref<TItem> Create(ItemObjectParams<TItem, TId> parameters) override {
        auto container = _container.lock();
        if (!container) throw std::runtime_error("plank pool: the container is gone");
        for (const auto& item : _config->Items) {
            if (!(item.id == parameters.id)) continue;
            engine::InstantiateOptions options;
            options.parent = _parent->transform.Get();
            return Utils::Pools::MonoByDiContainerCreator<TItem>::ComponentOf(
                engine::InstantiatePrefab(*container, item.prefab, std::move(options)), item.prefab);
        }
        throw std::runtime_error("plank pool: no template for the id asked for");
    }

private:
    std::shared_ptr<ItemsConfig<TItem, TId>> _config;
    std::shared_ptr<ItemsParent> _parent;
    std::weak_ptr<engine::Container> _container;
};

template <class TItem, class TId>
using ItemsPool = Utils::Pools::MonoObjectsPool<TItem, ItemObjectParams<TItem, TId>>;

template <class TItem, class TId>
class ItemsPoolInstaller final : public engine::Installer {
public:
    using Config = ItemsConfig<TItem, TId>;
    using Params = ItemObjectParams<TItem, TId>;
    using Pool = ItemsPool<TItem, TId>;
    using Creator = ItemCreator<TItem, TId>;

    ItemsPoolInstaller(std::shared_ptr<Config> itemsConfig, int eachItemsPreInstantiateCount,
                       engine::Ref<engine::Transform> poolContainer, std::vector<engine::Ref<TItem>> preInstantiatedItems = {})
        : _itemsConfig(std::move(itemsConfig)),
          _eachItemsPreInstantiateCount(eachItemsPreInstantiateCount),
          _poolContainer(std::move(poolContainer)),
          _preInstantiatedItems(std::move(preInstantiatedItems)) {}

    void InstallBindings(engine::Container& container) override {
        container.Bind<Config>().FromInstance(_itemsConfig);
        // The lambda captures a copy of the installer, not this, so the sub-container can still be
        // filled after the installer object is gone.
        container.Bind<Pool>()
            .FromSubContainerResolve([self = *this](engine::Container& sub) { self.InstallPool(sub); })
            .AsSingle()
            .NonLazy();
    }

    // ItemsParent is not typed by item, so two pools binding it in one container would collide;
    // the private sub-container gives each pool its own parent.
    void InstallPool(engine::Container& sub) const {
        auto parent = std::make_shared<ItemsParent>(ItemsParent{_poolContainer});
        sub.Bind<ItemsParent>().FromInstance(parent);
        sub.Bind<Creator>().template To<Creator>().AsSingle();
        const auto preInstantiated = _preInstantiatedItems;
        // Has to equal the length of the list from GetInitialItemsConfigs: 4 templates with a
        // count of 2 give 8 here and 8 entries there. A negative count gives 0 and an empty list.
        const int initialSize = static_cast<int>(_itemsConfig->Items.size()) * std::max(0, _eachItemsPreInstantiateCount);
        const auto initial = GetInitialItemsConfigs();
        sub.Bind<Pool>()
            .FromMethod([preInstantiated, initialSize, initial](engine::Injector& in) {
                return std::make_shared<Pool>(in.Resolve<Creator>(), std::make_shared<Utils::Pools::MonoSpawner<TItem>>(),
                                              std::make_shared<Utils::Pools::MonoDespawner<TItem>>(), preInstantiated,
                                              initialSize, initial);
            })
            .AsSingle();
    }

    // Each template's id, `_eachItemsPreInstantiateCount` times, in template order.
    std::vector<Params> GetInitialItemsConfigs() const {
        std::vector<Params> params;
        // Must come before the reserve, where a negative count cast to size_t would become a huge
        // number.
        if (_eachItemsPreInstantiateCount <= 0) return params;
        params.reserve(_itemsConfig->Items.size() * static_cast<std::size_t>(_eachItemsPreInstantiateCount));
        for (const auto& item : _itemsConfig->Items)
            for (int i = 0; i < _eachItemsPreInstantiateCount; ++i) params.push_back(Params{item.id});
        return params;
    }

private:
    std::shared_ptr<Config> _itemsConfig;
    int _eachItemsPreInstantiateCount = 2;
    engine::Ref<engine::Transform> _poolContainer;
    std::vector<engine::Ref<TItem>> _preInstantiatedItems;
};

}  // namespace Game::MiniGames::Plank::Items::Pool::Configs
