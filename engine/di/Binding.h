#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/TypeId.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace engine::detail {

using AnyPtr = std::shared_ptr<void>;
// From the bound object (held as void) to one contract's subobject, still as void.
using CastFn = AnyPtr (*)(const AnyPtr&);

template <class C, class K>
AnyPtr CastTo(const AnyPtr& p) {
    return std::static_pointer_cast<K>(std::static_pointer_cast<C>(p));
}

template <class C, class I>
I* LifecycleCast(void* p) {
    return static_cast<I*>(static_cast<C*>(p));
}

// Which lifecycle interfaces the bound type implements, found at compile time.
struct Lifecycle {
    IInitializable* (*initializable)(void*) = nullptr;
    ITickable* (*tickable)(void*) = nullptr;
    IFixedTickable* (*fixedTickable)(void*) = nullptr;
    ILateTickable* (*lateTickable)(void*) = nullptr;
    IDisposable* (*disposable)(void*) = nullptr;
    ILateDisposable* (*lateDisposable)(void*) = nullptr;

    bool Any() const {
        return initializable || tickable || fixedTickable || lateTickable || disposable || lateDisposable;
    }
};

template <class C>
Lifecycle LifecycleOf() {
    Lifecycle l;
    if constexpr (std::is_base_of_v<IInitializable, C>) l.initializable = &LifecycleCast<C, IInitializable>;
    if constexpr (std::is_base_of_v<ITickable, C>) l.tickable = &LifecycleCast<C, ITickable>;
    if constexpr (std::is_base_of_v<IFixedTickable, C>) l.fixedTickable = &LifecycleCast<C, IFixedTickable>;
    if constexpr (std::is_base_of_v<ILateTickable, C>) l.lateTickable = &LifecycleCast<C, ILateTickable>;
    if constexpr (std::is_base_of_v<IDisposable, C>) l.disposable = &LifecycleCast<C, IDisposable>;
    if constexpr (std::is_base_of_v<ILateDisposable, C>)
        l.lateDisposable = &LifecycleCast<C, ILateDisposable>;
    return l;
}

// One Bind<...>() statement: the contracts it answers, where the object comes from, and its scope.
struct Binding {
    enum class Source { None, Type, Instance, Weak, Method, SubContainer };

    std::vector<TypeId> contracts;
    std::vector<CastFn> casters;  // parallel to contracts; empty for SubContainer
    Source source = Source::None;
    TypeId concrete;  // the created type: named in messages and the requester of its own injection
    std::string id;
    std::optional<TypeId> whenInjectedInto;
    bool single = false;
    bool nonLazy = false;
    Lifecycle lifecycle;

    std::function<AnyPtr(Injector&)> create;
    AnyPtr instance;  // FromInstance, or the single instance once created
    std::weak_ptr<void> weak;
    std::function<void(Container&)> subInstaller;
    std::shared_ptr<Container> sub;
    bool creating = false;

    void ClearSource();
    // "IFoo, IBar (id "x")" for messages.
    std::string Name() const;
};

[[noreturn]] void ThrowNullInstance(const Binding& binding);

}  // namespace engine::detail
