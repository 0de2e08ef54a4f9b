/*
 * Declares the status adapter that answers from the system's own report and sends no requests, so
 * its status can change without any host being contacted.
 */
#pragma once
#include <memory>

#include "engine/platform/INetworkReachability.h"
#include "contracts/sdk/network/INetworkStatusAdapter.h"
#include "sdk/network/NetworkSystemStatusChecker.h"

namespace Services::Network {

// The adapter over the operating system's reachability report; the time-out of a test means nothing here.
class NetworkSystemStatusAdapter final : public INetworkStatusAdapter {
public:
    NetworkSystemStatusAdapter(std::shared_ptr<const engine::INetworkReachability> reachability,
                               int connectionTestInterval);

    bool IsConnected() const override;
    void Start() override;
    void Stop() override;
    engine::Task<bool> TestActualConnection(int timeout) override;
    void AddStatusChangeListener(Utils::Events::Listener<bool> listener) override;
    void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) override;

private:
    // Owned by value, so the test cycle ends with the adapter; tasks from TestActualConnection run
    // on it and must not outlive it.
    Corvalind::NetworkStatus::NetworkSystemStatusChecker _networkSystemStatusChecker;
};

}  // namespace Services::Network
