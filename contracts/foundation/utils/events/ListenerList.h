#pragma once
// The ordered listener list behind events and observable values. The list is a value: every add and remove
// builds a new list and swaps it in (compare-and-exchange, so adds and removes may come from any thread),
// and an invocation walks the list it read when it began, whatever its listeners add or remove meanwhile.
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/foundation/utils/events/Listener.h"

namespace Utils::Events {

template <class... Args>
class ListenerList {
public:
    using ListenerType = Listener<Args...>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ListenerList(ListenerList&& other) noexcept : list_(other.list_.exchange(nullptr)) {}
    ListenerList& operator=(ListenerList&& other) noexcept {
        if (this != &other) list_.store(other.list_.exchange(nullptr));
        return *this;
    }

    // Appends; an absent listener changes nothing. A listener added twice is called twice.
    void Add(ListenerType listener) {
        if (!listener) return;
        Update([&](const List* current) -> std::optional<std::shared_ptr<const List>> {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(listener);
            return next;
        });
    }

    // Drops the last registration equal to the listener; no match, or an absent listener, changes nothing.
    void Remove(const ListenerType& listener) {
        if (!listener) return;
        Update([&](const List* current) -> std::optional<std::shared_ptr<const List>> {
            if (!current) return std::nullopt;
            for (auto it = current->rbegin(); it != current->rend(); ++it) {
                if (!(*it == listener)) continue;
                if (current->size() == 1) return nullptr;
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
                return next;
            }
            return std::nullopt;
        });
    }

    bool IsEmpty() const { return list_.load() == nullptr; }

    // A throwing listener ends the call: later listeners are skipped and the failure reaches the caller.
    void Invoke(const Args&... args) const {
        const auto snapshot = list_.load();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) listener(args...);
    }

private:
    using List = std::vector<ListenerType>;

    // make builds the list to swap in from the current one, or nullopt to leave the list as it is.
    template <class Make>
    void Update(Make make) {
        auto current = list_.load();
        for (;;) {
            std::optional<std::shared_ptr<const List>> next = make(current.get());
            if (!next) return;
            if (list_.compare_exchange_weak(current, std::move(*next))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace Utils::Events
