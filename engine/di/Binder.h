#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/Injector.h"
#include "engine/di/TypeId.h"

namespace engine {

class Container;

// The fluent half of Container::Bind<Cs...>(). The binding is registered (in binding order) when Bind is
// called; each call here refines it. Without a scope a created binding is transient.
template <class... Cs>
class Binder {
    using Source = detail::Binding::Source;

public:
    explicit Binder(detail::Binding& binding) : binding_(&binding) {}

    template <class C>
    Binder To() {
        static_assert(std::is_class_v<C> && !std::is_abstract_v<C>, "To<C>(): C must be a concrete class");
        static_assert(std::is_default_constructible_v<C>,
                      "To<C>(): C must be default-constructible; it receives its dependencies in Inject()");
        SetSource<C>(Source::Type);
        binding_->create = [](Injector& in) -> detail::AnyPtr {
            auto object = std::make_shared<C>();
            detail::CallInject(*object, in);
            return object;
        };
        return *this;
    }

    template <class C>
    Binder FromInstance(std::shared_ptr<C> instance) {
        if (!instance) detail::ThrowNullInstance(*binding_);
        SetSource<C>(Source::Instance);
        binding_->instance = std::move(instance);
        return *this;
    }

    // For objects the container must not own (scene objects). Resolving after the object is gone is an
    // error; TryResolve gives null. Such bindings take no part in the lifecycle lists.
    template <class C>
    Binder FromWeak(std::weak_ptr<C> object) {
        SetSource<C>(Source::Weak);
        binding_->lifecycle = {};
        binding_->weak = std::move(object);
        return *this;
    }

    // method: std::shared_ptr<X>(Injector&). X decides the lifecycle interfaces, as in To<X>().
    template <class F>
    Binder FromMethod(F method) {
        using R = std::invoke_result_t<F&, Injector&>;
        static_assert(detail::IsSharedPtr<R>::value, "FromMethod: the method must return std::shared_ptr<T>");
        using C = typename R::element_type;
        SetSource<C>(Source::Method);
        binding_->create = [m = std::move(method)](Injector& in) mutable -> detail::AnyPtr { return m(in); };
        return *this;
    }

    // Builds a child container with the installer the first time one of the contracts is resolved (or at
    // Start when NonLazy) and resolves each contract there. The parent's Start/Tick/Dispose drive it.
    Binder FromSubContainerResolve(std::function<void(Container&)> installer) {
        binding_->ClearSource();
        binding_->source = Source::SubContainer;
        binding_->casters.clear();
        binding_->concrete = binding_->contracts.front();
        binding_->lifecycle = {};
        binding_->subInstaller = std::move(installer);
        return *this;
    }

    Binder AsSingle() {
        binding_->single = true;
        return *this;
    }
    Binder AsTransient() {
        binding_->single = false;
        return *this;
    }
    Binder NonLazy() {
        binding_->nonLazy = true;
        return *this;
    }
    Binder WithId(std::string id) {
        binding_->id = std::move(id);
        return *this;
    }
    // Visible only while an object of exactly type Z is being injected.
    template <class Z>
    Binder WhenInjectedInto() {
        binding_->whenInjectedInto = TypeIdOf<Z>();
        return *this;
    }

private:
    template <class C>
    void SetSource(Source source) {
        static_assert(!std::is_const_v<C>, "bind a non-const object");
        static_assert((std::is_convertible_v<C*, Cs*> && ...),
                      "the bound type must derive (publicly, unambiguously) from every contract type");
        auto& b = *binding_;
        b.ClearSource();
        b.source = source;
        b.concrete = TypeIdOf<C>();
        b.casters = {&detail::CastTo<C, Cs>...};
        b.lifecycle = detail::LifecycleOf<C>();
    }

    detail::Binding* binding_;
};

}  // namespace engine
