/*
 * Passes the status interface on to a probe-based checker held as a member, so the flag, the
 * listeners and the running loops live there and the adapter adds no state of its own.
 */
#include "sdk/network/NetworkRequestStatusAdapter.h"

#include <utility>

namespace Services::Network {

// Both times go through as given; the checker corrects them, so an interval of 0 becomes 1 second
// there.
NetworkRequestStatusAdapter::NetworkRequestStatusAdapter(
    std::shared_ptr<const engine::INetworkReachability> reachability, std::string probeAddress,
    int requestTimeout, int connectionTestInterval)
    : _networkStatusChecker(std::move(reachability), std::move(probeAddress), requestTimeout,
                            connectionTestInterval) {}

bool NetworkRequestStatusAdapter::IsConnected() const {
    return _networkStatusChecker.IsConnected();
}

void NetworkRequestStatusAdapter::Start() {
    _networkStatusChecker.Start();
}

void NetworkRequestStatusAdapter::Stop() {
    _networkStatusChecker.Stop();
}

// The task runs on the member checker, so the adapter must stay alive until it has finished.
engine::Task<bool> NetworkRequestStatusAdapter::TestActualConnection(int timeout) {
    return _networkStatusChecker.TestActualConnection(timeout);
}

void NetworkRequestStatusAdapter::AddStatusChangeListener(Utils::Events::Listener<bool> listener) {
    _networkStatusChecker.AddStatusChangeListener(std::move(listener));
}

void NetworkRequestStatusAdapter::RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) {
    _networkStatusChecker.RemoveStatusChangeListener(listener);
}

}  // namespace Services::Network
