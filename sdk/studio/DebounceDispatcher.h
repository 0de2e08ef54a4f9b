#pragma once
// Delays an action by debounceMs on the frame clock and runs it only if no other action was dispatched
// meanwhile. Actions compare as the events' Listener does: a new explicit Listener per call coalesces a
// burst into its last call; the same keyed Listener every call runs once per call.
// A write still waiting runs at once when the app loses focus or quits (before the store flushes) and
// when the dispatcher is destroyed, so no debounced save is lost.
#include <cstdint>
#include <memory>

#include "contracts/foundation/utils/events/Listener.h"

namespace TirvelSdk {

class DebounceDispatcher {
public:
    using Action = Utils::Events::Listener<>;

    explicit DebounceDispatcher(int debounceMs);
    ~DebounceDispatcher();
    DebounceDispatcher(const DebounceDispatcher&) = delete;
    DebounceDispatcher& operator=(const DebounceDispatcher&) = delete;

    void Dispatch(Action action);
    // Runs the waiting action now, if any; the delayed runs already scheduled then do nothing.
    void Flush();
    bool HasPending() const;

    struct State {
        int debounceMs = 0;
        Action prevDebouncedAction;
        std::uint64_t dispatched = 0;  // dispatches so far
        std::uint64_t settled = 0;     // dispatches whose run is done or no longer due
        void RunPending();
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace TirvelSdk
