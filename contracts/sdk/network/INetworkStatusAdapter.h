#pragma once
// One way of watching whether the device is online, behind which the app-state service keeps whichever
// it chose at bootstrap. Header-only, so that the foundation, below this library, can hold one.
#include "engine/async/Task.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Services::Network {

class INetworkStatusAdapter {
public:
    virtual ~INetworkStatusAdapter() = default;

    virtual bool IsConnected() const = 0;
    // Periodic re-tests run between Start and Stop; listeners hear of each change of IsConnected.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Tests now, updates IsConnected (telling the listeners of a change) and yields the result; never fails.
    // timeout in seconds.
    virtual engine::Task<bool> TestActualConnection(int timeout) = 0;
    virtual void AddStatusChangeListener(Utils::Events::Listener<bool> listener) = 0;
    virtual void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) = 0;
};

}  // namespace Services::Network
