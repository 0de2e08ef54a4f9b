#pragma once
// How a pool sees the objects it holds: their identity, whether they still exist, and the object itself for
// the handler interfaces. Scene components are pooled as engine::Ref handles, which read as empty once
// someone destroys the object; plain pointers and shared pointers serve other pools and tests.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Utils::Pools {

template <class TInstance>
struct PoolItemTraits;

template <class T>
struct PoolItemTraits<engine::Ref<T>> {
    static T* Get(const engine::Ref<T>& item) { return item.Get(); }
    static bool Exists(const engine::Ref<T>& item) { return static_cast<bool>(item); }
};

template <class T>
struct PoolItemTraits<T*> {
    static T* Get(T* item) { return item; }
    static bool Exists(T* item) { return item != nullptr; }
};

template <class T>
struct PoolItemTraits<std::shared_ptr<T>> {
    static T* Get(const std::shared_ptr<T>& item) { return item.get(); }
    static bool Exists(const std::shared_ptr<T>& item) { return item != nullptr; }
};

// The handler interface I of an item, or null when it does not implement it.
template <class I, class TInstance>
I* PoolItemAs(const TInstance& item) {
    auto* object = PoolItemTraits<TInstance>::Get(item);
    using Object = std::remove_pointer_t<decltype(object)>;
    if constexpr (std::is_polymorphic_v<Object>)
        return dynamic_cast<I*>(object);
    else
        return nullptr;
}

}  // namespace Utils::Pools
