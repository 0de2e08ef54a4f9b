#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/signals/SignalDeclaration.h"
#include "engine/signals/SignalError.h"
#include "engine/signals/SignalSubscription.h"

namespace engine {

// Typed signals, declared per bus. A child container's bus knows its own declarations and passes everything
// about signals it does not declare (fire, subscribe, unsubscribe) to the nearest ancestor bus that does;
// its declarations, and the subscriptions made through it, end with it.
//
// Delivery is synchronous, in subscription order. During a fire, handlers unsubscribed before being reached
// are skipped and handlers subscribed meanwhile wait for the next fire. An exception thrown by a handler is
// not caught: it reaches the caller of Fire, and the remaining handlers are not called for that fire.
class SignalBus : public std::enable_shared_from_this<SignalBus> {
public:
    explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Declaring the same signal twice on one bus is an error; a child may redeclare an ancestor's signal.
    template <class T>
    SignalDeclaration<T> Declare() {
        return SignalDeclaration<T>(DeclareErased(Id<T>()));
    }

    template <class T>
    void Fire(const T& signal) {
        FireErased(Id<T>(), &signal);
    }
    template <class T>
    void Fire() {
        const T signal{};
        FireErased(Id<T>(), &signal);
    }

    template <class T>
    SignalSubscription Subscribe(std::function<void(const T&)> handler) {
        if (!handler) throw SignalError("Subscribe: empty handler");
        Handler h;
        h.call = [f = std::move(handler)](const void* s) { f(*static_cast<const T*>(s)); };
        return SubscribeErased(Id<T>(), std::move(h));
    }
    template <class T>
    SignalSubscription Subscribe(std::function<void()> handler) {
        if (!handler) throw SignalError("Subscribe: empty handler");
        Handler h;
        h.call = [f = std::move(handler)](const void*) { f(); };
        return SubscribeErased(Id<T>(), std::move(h));
    }
    // Subscribe<T>(this, &Foo::OnSignal), with OnSignal taking const T& or nothing. Unsubscribe with the
    // same receiver and member.
    template <class T, class R, class M>
    requires std::is_member_function_pointer_v<M> SignalSubscription Subscribe(R* receiver, M method) {
        if (!receiver || !method) throw SignalError("Subscribe: null receiver or method");
        Handler h;
        if constexpr (std::is_invocable_v<M, R*, const T&>) {
            h.call = [receiver, method](const void* s) {
                std::invoke(method, receiver, *static_cast<const T*>(s));
            };
        } else {
            static_assert(std::is_invocable_v<M, R*>, "the member must take const T& or nothing");
            h.call = [receiver, method](const void*) { std::invoke(method, receiver); };
        }
        h.receiver = receiver;
        h.method = std::make_shared<M>(method);
        h.methodType = TypeIdOf<M>();
        return SubscribeErased(Id<T>(), std::move(h));
    }

    // Unsubscribe throws when the subscription is not there; TryUnsubscribe says so by returning false.
    template <class T>
    void Unsubscribe(SignalSubscription subscription) {
        UnsubscribeErased(Id<T>(), ById(subscription), false);
    }
    template <class T>
    bool TryUnsubscribe(SignalSubscription subscription) {
        return UnsubscribeErased(Id<T>(), ById(subscription), true);
    }
    template <class T, class R, class M>
    requires std::is_member_function_pointer_v<M>
    void Unsubscribe(R* receiver, M method) { UnsubscribeErased(Id<T>(), ByMethod(receiver, method), false); }
    template <class T, class R, class M>
    requires std::is_member_function_pointer_v<M>
    bool TryUnsubscribe(R* receiver, M method) {
        return UnsubscribeErased(Id<T>(), ByMethod(receiver, method), true);
    }

    // Container::DeclareSignal lands here: declares on the container's own bus, creating it (parented to the
    // nearest ancestor's bus) if the container has none yet.
    template <class T>
    static SignalDeclaration<T> DeclareIn(Container& container) {
        return LocalBus(container)->Declare<T>();
    }

private:
    struct Handler {
        std::uint64_t id = 0;
        std::function<void(const void*)> call;
        const void* receiver = nullptr;
        std::shared_ptr<const void> method;
        TypeId methodType;
        bool live = true;
    };
    struct Slot {
        std::string_view name;
        bool optional = false;
        std::vector<std::shared_ptr<Handler>> handlers;
        int firing = 0;
        bool hasDead = false;
    };
    struct Forwarded {
        TypeId type;
        std::uint64_t id;
    };
    using Matcher = std::function<bool(const Handler&)>;

    template <class T>
    static TypeId Id() {
        return TypeIdOf<std::remove_cvref_t<T>>();
    }
    static Matcher ById(SignalSubscription s) {
        return [s](const Handler& h) { return h.id == s.id; };
    }
    template <class R, class M>
    static Matcher ByMethod(R* receiver, M method) {
        const void* r = receiver;
        return [r, method](const Handler& h) {
            return h.receiver == r && h.methodType == TypeIdOf<M>() &&
                   *static_cast<const M*>(h.method.get()) == method;
        };
    }

    static std::shared_ptr<SignalBus> LocalBus(Container& container);
    bool& DeclareErased(TypeId type);
    void FireErased(TypeId type, const void* signal);
    SignalSubscription SubscribeErased(TypeId type, Handler handler);
    bool UnsubscribeErased(TypeId type, const Matcher& match, bool quiet);
    SignalBus* Owner(TypeId type);

    std::shared_ptr<SignalBus> parent_;
    std::unordered_map<TypeId, Slot, TypeIdHash> slots_;  // node-based: slots stay put while handlers run
    std::vector<Forwarded> forwarded_;
};

}  // namespace engine
