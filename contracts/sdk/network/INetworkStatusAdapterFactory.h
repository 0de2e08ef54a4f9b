#pragma once
// Makes the network-status adapters, so that the app-state service, which sits below this library, can
// choose one without building it. Header-only for the same reason.
#include <memory>

#include "contracts/sdk/network/INetworkStatusAdapter.h"

namespace Services::Network {

class INetworkStatusAdapterFactory {
public:
    virtual ~INetworkStatusAdapterFactory() = default;

    // Probe-based: downloads a small file to decide. Times in seconds.
    virtual std::shared_ptr<INetworkStatusAdapter> CreateRequestStatusAdapter(int requestTimeout,
                                                                              int connectionTestInterval) = 0;
    // Trusts the operating system's reachability report alone.
    virtual std::shared_ptr<INetworkStatusAdapter> CreateSystemStatusAdapter(int connectionTestInterval) = 0;
};

}  // namespace Services::Network
