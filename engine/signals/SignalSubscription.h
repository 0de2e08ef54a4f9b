#pragma once
#include <cstdint>

namespace engine {

// Returned by SignalBus::Subscribe; hand it back to Unsubscribe. Unique for the run.
struct SignalSubscription {
    std::uint64_t id = 0;

    friend bool operator==(const SignalSubscription&, const SignalSubscription&) = default;
};

}  // namespace engine
