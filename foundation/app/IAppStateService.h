#pragma once
#include "engine/async/Task.h"

namespace Services::AppState {

class IAppStateService {
public:
    virtual ~IAppStateService() = default;

    virtual bool HasFocus() const = 0;
    virtual bool HasNetworkConnection() const = 0;
    // Completes at once; the network setting and the network check go on by themselves.
    virtual engine::Task<> Bootstrap() = 0;
    // Runs the current adapter's connection test; timeout in seconds. True when online.
    virtual engine::Task<bool> TestNetworkConnection(int timeout) = 0;
};

}  // namespace Services::AppState
