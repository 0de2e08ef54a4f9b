#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Binder.h"
#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "engine/di/TypeId.h"

namespace engine {

class SignalBus;
template <class T>
class SignalDeclaration;

namespace detail {
template <class I>
struct Hook {
    std::shared_ptr<I> object;
    std::string_view name;
};
}  // namespace detail

// Bindings keyed by type and optional string id. A lookup that finds nothing here goes on to the parent.
// Objects a binding creates are injected from the container that holds the binding, never from a child.
//
// Lifecycle: Start() creates the NonLazy bindings and every binding whose type implements a lifecycle
// interface, in binding order, then calls Initialize in binding order. Tick/FixedTick/LateTick run their
// lists in binding order; whoever owns the container calls them. Dispose() calls Dispose, then LateDispose,
// in binding order, then releases every object; resolving afterwards is an error. A failing hook is logged
// and the others still run. Bindings added after Start take no part in the lifecycle.
//
// Create containers with std::make_shared. A service that needs its own container should hold it weakly.
// Main thread only.
class Container : public std::enable_shared_from_this<Container> {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The child runs this container's decorators first (direct children only).
    std::shared_ptr<Container> CreateSubContainer();
    void Decorate(std::function<void(Container&)> decorator);
    Container* GetParent() const { return parent_; }

    // Bind<IFoo, IBar, Foo>().To<Foo>().AsSingle() shares one Foo among the listed contracts. A lone
    // concrete contract (Bind<Foo>()) defaults to To<Foo>().
    template <class... Cs>
    Binder<Cs...> Bind() {
        static_assert(sizeof...(Cs) > 0);
        static_assert((!std::is_const_v<Cs> && ...), "bind non-const contract types");
        Binder<Cs...> binder(AddBinding({TypeIdOf<Cs>()...}));
        using First = std::tuple_element_t<0, std::tuple<Cs...>>;
        if constexpr (sizeof...(Cs) == 1 && std::is_class_v<First> && !std::is_abstract_v<First> &&
                      std::is_default_constructible_v<First>)
            binder.template To<First>();
        return binder;
    }
    template <class C>
    Binder<C> BindSelf() {
        static_assert(std::is_class_v<C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C>,
                      "BindSelf<C>(): C must be a default-constructible concrete class");
        return Bind<C>();
    }
    // A plain value, copied into fields of type T (ids and WhenInjectedInto still apply).
    template <class T>
    Binder<T> BindValue(T value) {
        return Bind<T>().FromInstance(std::make_shared<T>(std::move(value)));
    }

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveErased(TypeIdOf<T>(), id, std::nullopt, false));
    }
    // Null when nothing is bound (or a weak binding has expired).
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveErased(TypeIdOf<T>(), id, std::nullopt, true));
    }
    // This container's bindings first, then each ancestor's; expired weak bindings are skipped.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : ResolveAllErased(TypeIdOf<T>(), id, std::nullopt))
            out.push_back(std::static_pointer_cast<T>(std::move(p)));
        return out;
    }
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return HasBindingErased(TypeIdOf<T>(), id, false);
    }
    template <class T>
    bool HasLocalBinding(std::string_view id = {}) const {
        return HasBindingErased(TypeIdOf<T>(), id, true);
    }

    // Creates and injects a T that is not bound. Extra arguments fill fields by their decayed type (a
    // shared_ptr<U> counts as U) before bindings are looked at; each fills one field, and one left unused
    // is an error.
    template <class T, class... A>
    std::shared_ptr<T> Instantiate(A&&... extra) {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "Instantiate<T>(): T must be a default-constructible concrete class");
        auto object = std::make_shared<T>();
        InjectInto(*object, std::forward<A>(extra)...);
        return object;
    }
    // For objects made elsewhere (components from prefab factories). The requester is T, the static type.
    template <class T, class... A>
    void InjectInto(T& object, A&&... extra) {
        std::vector<detail::ExtraArg> extras;
        extras.reserve(sizeof...(A));
        (extras.push_back(detail::MakeExtra(std::forward<A>(extra))), ...);
        Injector in(*this, TypeIdOf<T>(), &extras);
        detail::CallInject(object, in);
        CheckExtrasUsed(extras, TypeIdOf<T>());
    }

    template <class I, class... A>
    void Install(A&&... extra) {
        static_assert(std::derived_from<I, Installer>, "Install<I>(): I must derive from engine::Installer");
        Instantiate<I>(std::forward<A>(extra)...)->InstallBindings(*this);
    }
    template <class I>
    requires std::derived_from<std::remove_cvref_t<I>, Installer>
    void Install(I&& installer) {
        InjectInto(installer);
        installer.InstallBindings(*this);
    }

    // Provided by engine/signals (include engine/signals/Signals.h): declares T on this container's own bus.
    template <class T, class Bus = SignalBus>
    SignalDeclaration<T> DeclareSignal() {
        return Bus::template DeclareIn<T>(*this);
    }

    void Start();
    // The run-time tick list: objects that join and leave while the container runs, ticked after the bound
    // tickables in the order they joined. One added during a tick first ticks in the next; one removed
    // during a tick is not ticked again, even later in the same run. Adding an object twice ticks it once.
    void AddTickable(std::shared_ptr<ITickable> tickable);
    void RemoveTickable(const ITickable& tickable);
    void Tick();
    void FixedTick();
    void LateTick();
    void Dispose();
    bool IsStarted() const { return phase_ == Phase::Running; }
    bool IsDisposed() const { return phase_ == Phase::Disposed; }

private:
    friend class Injector;
    friend class SubContainerKernel;

    enum class Phase { Installing, Starting, Running, Disposing, Disposed };

    detail::Binding& AddBinding(std::vector<TypeId> contracts);
    std::shared_ptr<void> ResolveErased(TypeId type, std::string_view id,
                                        const std::optional<TypeId>& requester, bool optional);
    std::vector<std::shared_ptr<void>> ResolveAllErased(TypeId type, std::string_view id,
                                                        const std::optional<TypeId>& requester);
    bool HasBindingErased(TypeId type, std::string_view id, bool localOnly) const;
    detail::Binding* FindLocal(TypeId type, std::string_view id, const std::optional<TypeId>& requester,
                               std::size_t& contract) const;
    std::shared_ptr<void> ProduceContract(detail::Binding& b, std::size_t contract, bool optional,
                                          const std::optional<TypeId>& requester);
    std::shared_ptr<void> ProduceObject(detail::Binding& b, bool optional,
                                        const std::optional<TypeId>& requester);
    Container& EnsureSubContainer(detail::Binding& b);
    void RegisterLifecycle(const detail::Lifecycle& l, std::string_view name,
                           const std::shared_ptr<void>& object);
    void RegisterKernel(detail::Binding& b, bool withInitialize);
    void ThrowIfDisposed(TypeId type) const;
    static void CheckExtrasUsed(const std::vector<detail::ExtraArg>& extras, TypeId target);
    void RunDisposables();
    void RunLateDisposables();
    void Release();

    Container* parent_ = nullptr;             // non-owning: children never outlive what they resolve from
    std::shared_ptr<Container> parentOwner_;  // null for sub-containers a binding of the parent owns
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unordered_map<TypeId, std::vector<std::pair<detail::Binding*, std::size_t>>, TypeIdHash> index_;
    std::vector<std::function<void(Container&)>> decorators_;
    Phase phase_ = Phase::Installing;

    std::vector<detail::Hook<IInitializable>> initializables_;
    std::vector<detail::Hook<ITickable>> tickables_;
    std::vector<std::shared_ptr<ITickable>> runtimeTickables_;  // removed entries are null until compacted
    int runtimeTickDepth_ = 0;
    std::vector<detail::Hook<IFixedTickable>> fixedTickables_;
    std::vector<detail::Hook<ILateTickable>> lateTickables_;
    std::vector<detail::Hook<IDisposable>> disposables_;
    std::vector<detail::Hook<ILateDisposable>> lateDisposables_;
};

}  // namespace engine
