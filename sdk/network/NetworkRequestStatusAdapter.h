/*
 * Declares the status adapter whose answers come from probing a host, as a thin shell around a
 * checker it owns.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/platform/INetworkReachability.h"
#include "contracts/sdk/network/INetworkStatusAdapter.h"
#include "sdk/network/NetworkStatusChecker.h"

namespace Services::Network {

// The adapter over the probe-based checker; every operation goes to the checker unchanged.
class NetworkRequestStatusAdapter final : public INetworkStatusAdapter {
public:
    NetworkRequestStatusAdapter(std::shared_ptr<const engine::INetworkReachability> reachability,
                                std::string probeAddress, int requestTimeout, int connectionTestInterval);

    bool IsConnected() const override;
    void Start() override;
    void Stop() override;
    engine::Task<bool> TestActualConnection(int timeout) override;
    void AddStatusChangeListener(Utils::Events::Listener<bool> listener) override;
    void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) override;

    // Gives read access to the checker, for example to compare its probe URL; the reference is
    // valid as long as the adapter.
    const Corvalind::NetworkStatus::NetworkStatusChecker& Checker() const { return _networkStatusChecker; }

private:
    // Held by value: it cannot be copied, so neither can the adapter, and destroying the adapter
    // cancels its loops.
    Corvalind::NetworkStatus::NetworkStatusChecker _networkStatusChecker;
};

}  // namespace Services::Network
