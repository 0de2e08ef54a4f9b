/*
 * Passes the status interface on to a checker that reads the system's reachability, so the flag,
 * the listeners and the test cycle live in that member.
 */
#include "sdk/network/NetworkSystemStatusAdapter.h"

#include <utility>

namespace Services::Network {

// The interval is corrected by the checker, which raises anything below 1 to 1 second.
NetworkSystemStatusAdapter::NetworkSystemStatusAdapter(
    std::shared_ptr<const engine::INetworkReachability> reachability, int connectionTestInterval)
    : _networkSystemStatusChecker(std::move(reachability), connectionTestInterval) {}

bool NetworkSystemStatusAdapter::IsConnected() const {
    return _networkSystemStatusChecker.IsConnected();
}

void NetworkSystemStatusAdapter::Start() {
    _networkSystemStatusChecker.Start();
}

void NetworkSystemStatusAdapter::Stop() {
    _networkSystemStatusChecker.Stop();
}

// The parameter is unnamed because it is dropped: reading the report involves no request that
// could run out of time.
engine::Task<bool> NetworkSystemStatusAdapter::TestActualConnection(int) {
    return _networkSystemStatusChecker.TestActualConnection();
}

void NetworkSystemStatusAdapter::AddStatusChangeListener(Utils::Events::Listener<bool> listener) {
    _networkSystemStatusChecker.AddStatusChangeListener(std::move(listener));
}

void NetworkSystemStatusAdapter::RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) {
    _networkSystemStatusChecker.RemoveStatusChangeListener(listener);
}

}  // namespace Services::Network
