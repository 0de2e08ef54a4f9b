#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/engine/assets/AssetContainerBase.h"

namespace Services::Assets {

// One loaded asset and the instances made from it that are not released yet. Only object templates
// (engine::Prefab) make instances.
template <class TRef, class TObject>
class AssetContainer final : public AssetContainerBase {
public:
    AssetContainer(std::weak_ptr<engine::Container> container, std::shared_ptr<TRef> loadedReference,
                   std::shared_ptr<TObject> asset)
        : _container(std::move(container)), _asset(std::move(asset)), _reference(std::move(loadedReference)) {}

    const std::shared_ptr<TObject>& Asset() const { return _asset; }
    const std::shared_ptr<TRef>& Reference() const { return _reference; }
    std::shared_ptr<AssetReference> BaseReference() const override { return _reference; }
    // An instance destroyed with its scene no longer counts: nothing could release it any more.
    int RefsCount() const override {
        return static_cast<int>(std::count_if(_instances.begin(), _instances.end(),
                                              [](const engine::Ref<engine::GameObject>& i) { return bool(i); }));
    }

    // Builds the template under parent (in its local space), injected by withContainer or, when none is
    // given, by the container the service was made with. Fails the task when the template cannot be built.
    engine::Task<engine::GameObject*> CreateInstance(engine::Transform* parent,
                                                     std::shared_ptr<engine::Container> withContainer = nullptr)
        requires std::is_same_v<TObject, engine::Prefab>
    {
        co_return Instantiate(parent, std::move(withContainer));
    }

    template <class TComponent>
    engine::Task<TComponent*> CreateInstanceForComponent(engine::Transform* parent,
                                                         std::shared_ptr<engine::Container> withContainer = nullptr)
        requires std::is_same_v<TObject, engine::Prefab>
    {
        engine::GameObject* object = Instantiate(parent, std::move(withContainer));
        co_return object ? object->GetComponent<TComponent>() : nullptr;
    }

    // A scene object, or a component meaning its object. One this container did not make is left alone.
    void ReleaseInstance(engine::Object* instance) {
        engine::GameObject* object = dynamic_cast<engine::GameObject*>(instance);
        if (!object)
            if (auto* component = dynamic_cast<engine::Component*>(instance)) object = component->GetGameObject();
        std::erase_if(_instances, [](const engine::Ref<engine::GameObject>& i) { return !i; });
        if (!object) return;
        const auto it = std::find_if(_instances.begin(), _instances.end(),
                                     [object](const engine::Ref<engine::GameObject>& i) { return i.Get() == object; });
        if (it == _instances.end()) return;
        _instances.erase(it);
        engine::GameObject::Destroy(object);
    }

private:
    engine::GameObject* Instantiate(engine::Transform* parent, std::shared_ptr<engine::Container> withContainer) {
        if (!withContainer) withContainer = _container.lock();
        if (!withContainer) throw std::runtime_error("the container that injects instances is gone");
        if (!_asset || !*_asset) throw std::runtime_error("the object template \"" + _reference->Address() + "\" is empty");
        engine::InstantiateOptions options;
        options.parent = parent;
        engine::GameObject* object = engine::InstantiatePrefab(*withContainer, *_asset, options);
        if (!object) throw std::runtime_error("the object template \"" + _reference->Address() + "\" failed to build");
        _instances.emplace_back(object);
        return object;
    }

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<TObject> _asset;
    std::shared_ptr<TRef> _reference;
    std::vector<engine::Ref<engine::GameObject>> _instances;
};

}  // namespace Services::Assets
