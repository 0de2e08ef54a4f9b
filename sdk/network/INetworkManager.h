#pragma once
// What the no-internet modal asks of the network manager.
#include "engine/async/Task.h"

namespace Services::Network {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    // Tests the connection; when online, removes the no-internet modal, reports the connection back and
    // resumes polling. Offline, nothing changes. Never fails.
    virtual engine::Task<> RetryConnection() = 0;
};

}  // namespace Services::Network
