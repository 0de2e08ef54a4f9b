/*
 * Routes type-erased fire, subscribe and unsubscribe calls to the slot holding a signal's
 * handlers, on this bus or on an ancestor found through parent_. A slot can change while its
 * handlers run, so removal during a fire only clears a live flag, and the outermost fire drops the
 * dead entries when it ends. A bus also records the subscriptions it placed on an ancestor, and
 * its destructor takes them back.
 */
#include "engine/signals/SignalBus.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/signals/SignalBusInstaller.h"

namespace engine {
namespace {

// Shared by all buses, so ids in forwarded_ cannot clash. Starting at 1 leaves the default
// SignalSubscription id of 0 matching no handler.
std::uint64_t nextSubscriptionId = 1;

}  // namespace

SignalBus::SignalBus(std::shared_ptr<SignalBus> parent) : parent_(std::move(parent)) {}

SignalBus::~SignalBus() {
    // Handlers subscribed through this bus may point into the dying scope; the ancestor must not keep them.
    for (const auto& f : forwarded_) {
        // An exception leaving a destructor would terminate the program. The quiet flag covers
        // entries already removed through the ancestor itself, which leaves forwarded_ here
        // untouched.
        try {
            if (parent_) parent_->UnsubscribeErased(f.type, ById(SignalSubscription{f.id}), true);
        } catch (...) {
        }
    }
}

std::shared_ptr<SignalBus> SignalBus::LocalBus(Container& container) {
    if (!container.HasLocalBinding<SignalBus>()) {
        // Checked first because Install would otherwise create a bus with no parent.
        if (!container.TryResolve<SignalBus>())
            throw SignalError(
                "no signal bus in this container or its parents; install SignalBusInstaller first");
        SignalBusInstaller::Install(container);
    }
    return container.Resolve<SignalBus>();
}

SignalBus* SignalBus::Owner(TypeId type) {
    for (SignalBus* bus = this; bus; bus = bus->parent_.get())
        if (bus->slots_.contains(type)) return bus;
    return nullptr;
}

bool& SignalBus::DeclareErased(TypeId type) {
    // On a duplicate, try_emplace leaves the existing slot and its handlers as they were.
    auto [it, added] = slots_.try_emplace(type);
    if (!added) throw SignalError(fmt::format("signal {} is already declared on this bus", type.name));
    it->second.name = type.name;
    return it->second.optional;
}

void SignalBus::FireErased(TypeId type, const void* signal) {
    SignalBus* owner = Owner(type);
    if (!owner) throw SignalError(fmt::format("signal {} was fired but is not declared", type.name));
    // A handler may drop the last reference to the bus (unloading the scene that owns it).
    const auto keepAlive = owner->weak_from_this().lock();
    Slot& slot = owner->slots_.at(type);
    // A nested fire can find dead handlers still listed, so a non-empty list does not prove a
    // subscriber.
    const bool anyone =
        std::any_of(slot.handlers.begin(), slot.handlers.end(), [](const auto& h) { return h->live; });
    if (!anyone && !slot.optional)
        throw SignalError(fmt::format(
            "signal {} was fired with no subscriber (declare it with OptionalSubscriber() if that is fine)",
            type.name));

    struct FiringScope {
        Slot& slot;
        // Runs on a handler's exception too, and before keepAlive is released, so the slot still
        // exists. A nested fire takes the count from 2 to 1 and erases nothing.
        ~FiringScope() {
            if (--slot.firing == 0 && slot.hasDead) {
                std::erase_if(slot.handlers, [](const auto& h) { return !h->live; });
                slot.hasDead = false;
            }
        }
    } scope{slot};
    ++slot.firing;
    // Indexes stay valid: nothing is erased while firing, and later additions sit past the end we read.
    const std::size_t count = slot.handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied because a handler that subscribes can reallocate the vector during the call.
        const std::shared_ptr<Handler> handler = slot.handlers[i];
        if (handler->live) handler->call(signal);
    }
}

SignalSubscription SignalBus::SubscribeErased(TypeId type, Handler handler) {
    SignalBus* owner = Owner(type);
    if (!owner)
        throw SignalError(fmt::format("cannot subscribe to signal {}: it is not declared", type.name));
    handler.id = nextSubscriptionId++;
    const SignalSubscription subscription{handler.id};
    owner->slots_.at(type).handlers.push_back(std::make_shared<Handler>(std::move(handler)));
    if (owner != this) forwarded_.push_back({type, subscription.id});
    return subscription;
}

bool SignalBus::UnsubscribeErased(TypeId type, const Matcher& match, bool quiet) {
    SignalBus* owner = Owner(type);
    if (!owner) {
        if (quiet) return false;
        throw SignalError(fmt::format("cannot unsubscribe from signal {}: it is not declared", type.name));
    }
    Slot& slot = owner->slots_.at(type);
    // With duplicate receiver and method pairs, one call removes only the oldest live one.
    auto it = std::find_if(slot.handlers.begin(), slot.handlers.end(),
                           [&](const auto& h) { return h->live && match(*h); });
    if (it == slot.handlers.end()) {
        if (quiet) return false;
        throw SignalError(fmt::format("unsubscribe from signal {}: no such subscription", type.name));
    }
    // Read before the erase below invalidates the iterator.
    const std::uint64_t id = (*it)->id;
    (*it)->live = false;
    if (slot.firing > 0)
        slot.hasDead = true;
    else
        slot.handlers.erase(it);
    std::erase_if(forwarded_, [&](const Forwarded& f) { return f.id == id; });
    return true;
}

}  // namespace engine
