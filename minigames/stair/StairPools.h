#pragma once
// The stair game's three pools of scene objects: stairs by kind, barriers by template, and stars.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoByDiContainerCreator.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/MonoSpawner.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/stair/World.h"

namespace Game::MiniGames::DuzevIdarav {

namespace World = Game::Mechanics::DuzevIdarav::World;

struct StairsObjectParam {
    std::string id;
};
struct BarrierObjectParam {
    std::string id;
};
struct StarsObjectParam {};

// The first free object whose Id is targetId, or none (so the pool makes one).
template <class T>
class IdSelector final : public Utils::Pools::IPoolObjectSelector<engine::Ref<T>> {
public:
    explicit IdSelector(std::string targetId) : targetId(std::move(targetId)) {}
    engine::Ref<T> Select(const std::vector<engine::Ref<T>>& instances, int count) override {
        for (int i = 0; i < count; ++i)
            if (T* item = instances[static_cast<std::size_t>(i)].Get(); item && item->Id() == targetId)
                return instances[static_cast<std::size_t>(i)];
        return {};
    }
    std::string targetId;
};
using StairSelector = IdSelector<World::Stair>;
using BarrierSelector = IdSelector<World::Barrier>;

// Makes copies of templates through the scene's container, so their components are injected.
class SceneObjectMaker {
public:
    SceneObjectMaker(std::weak_ptr<engine::Container> container, engine::Ref<engine::Transform> parent)
        : _container(std::move(container)), _parent(std::move(parent)) {}

    template <class T>
    engine::Ref<T> Make(const engine::Prefab& prefab) const;

private:
    std::weak_ptr<engine::Container> _container;
    engine::Ref<engine::Transform> _parent;
};

template <class T>
engine::Ref<T> SceneObjectMaker::Make(const engine::Prefab& prefab) const {
    auto container = _container.lock();
    if (!container) throw std::runtime_error("the stair scene's container is gone");
    engine::InstantiateOptions options;
    options.parent = _parent.Get();
    return Utils::Pools::MonoByDiContainerCreator<T>::ComponentOf(
        engine::InstantiatePrefab(*container, prefab, options), prefab);
}

class StairsCreator final
    : public Utils::Pools::PoolObjectCreator<engine::Ref<World::Stair>, StairsObjectParam> {
public:
    StairsCreator(SceneObjectMaker maker, engine::Prefab stairTemplate, engine::Prefab dinamicStairTemplate)
        : _maker(std::move(maker)),
          _static(std::move(stairTemplate)),
          _dynamic(std::move(dinamicStairTemplate)) {}
    engine::Ref<World::Stair> Create(StairsObjectParam parameters) override;

private:
    SceneObjectMaker _maker;
    engine::Prefab _static, _dynamic;
};

class BarriersCreator final
    : public Utils::Pools::PoolObjectCreator<engine::Ref<World::Barrier>, BarrierObjectParam> {
public:
    // The templates as (id, prefab).
    BarriersCreator(SceneObjectMaker maker, std::vector<std::pair<std::string, engine::Prefab>> templates)
        : _maker(std::move(maker)), _templates(std::move(templates)) {}
    engine::Ref<World::Barrier> Create(BarrierObjectParam parameters) override;

private:
    SceneObjectMaker _maker;
    std::vector<std::pair<std::string, engine::Prefab>> _templates;
};

class StarsCreator final
    : public Utils::Pools::PoolObjectCreator<engine::Ref<World::Star>, StarsObjectParam> {
public:
    StarsCreator(SceneObjectMaker maker, engine::Prefab star)
        : _maker(std::move(maker)), _star(std::move(star)) {}
    engine::Ref<World::Star> Create(StarsObjectParam parameters) override;

private:
    SceneObjectMaker _maker;
    engine::Prefab _star;
};

template <class T, class P>
class StairGamePool : public Utils::Pools::MonoObjectsPool<T, P> {
public:
    using Base = Utils::Pools::MonoObjectsPool<T, P>;
    StairGamePool(std::shared_ptr<typename Base::Creator> creator, int initialSize = 0)
        : Base(std::move(creator), std::make_shared<Utils::Pools::MonoSpawner<T>>(),
               std::make_shared<Utils::Pools::MonoDespawner<T>>(), {}, initialSize,
               std::vector<P>(static_cast<std::size_t>(initialSize > 0 ? initialSize : 0))) {}
};

// The placed stairs are not handed to it: they are in use while they travel and join it on their first
// return, so a stair is never handed out while it is on the conveyor.
class StairsPool final : public StairGamePool<World::Stair, StairsObjectParam> {
    using StairGamePool::StairGamePool;
};
class BarriersPool final : public StairGamePool<World::Barrier, BarrierObjectParam> {
    using StairGamePool::StairGamePool;
};
// Makes its first stars up front.
class StarsPool final : public StairGamePool<World::Star, StarsObjectParam> {
    using StairGamePool::StairGamePool;
};

}  // namespace Game::MiniGames::DuzevIdarav
