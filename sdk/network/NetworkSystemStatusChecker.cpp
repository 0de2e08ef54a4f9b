/*
 * Keeps an online flag from the system's network report alone. Start runs one loop that tests at
 * once and then after each interval, so a change in between shows up at the next test unless a
 * caller tests sooner. Both ways go through TestActualConnection, and listeners hear of changes
 * alone.
 */
#include "sdk/network/NetworkSystemStatusChecker.h"

#include <algorithm>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"

namespace Corvalind::NetworkStatus {

// The starting flag reads the member, as the parameter has been moved from; _reachability must
// therefore be initialised before it.
NetworkSystemStatusChecker::NetworkSystemStatusChecker(
    std::shared_ptr<const engine::INetworkReachability> reachability, int connectionTestInterval)
    : _reachability(std::move(reachability)),
      // Zero would test every frame.
      _connectionTestInterval(std::max(1, connectionTestInterval)),
      _isConnected(!_reachability || _reachability->IsReachable()) {}

// The loop captures this and may be in its wait, so it has to be cancelled here.
NetworkSystemStatusChecker::~NetworkSystemStatusChecker() {
    _cycle.Cancel();
}

void NetworkSystemStatusChecker::Start() {
    _cycle.Cancel();
    // A cancelled source cannot serve the new loop, so each Start takes a fresh one.
    _cycle = engine::CancellationSource();
    _isRunning = true;
    engine::Routines::Start(_cycle.Token(), [this] { return ConnectionTest(); }).Forget();
}

void NetworkSystemStatusChecker::Stop() {
    _isRunning = false;
    _cycle.Cancel();
}

engine::Task<bool> NetworkSystemStatusChecker::TestActualConnection() {
    const bool result = co_await ReachabilityTest();
    TryUpdateStatus(result);
    co_return result;
}

void NetworkSystemStatusChecker::AddStatusChangeListener(Utils::Events::Listener<bool> listener) {
    _onStatusChange.AddListener(std::move(listener));
}

void NetworkSystemStatusChecker::RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) {
    _onStatusChange.RemoveListener(listener);
}

engine::Task<> NetworkSystemStatusChecker::ConnectionTest() {
    while (_isRunning) {
        co_await TestActualConnection();
        co_await engine::DelayMs(_connectionTestInterval * 1000);
    }
}

engine::Task<bool> NetworkSystemStatusChecker::ReachabilityTest() const {
    // Without a reachability source there is nothing that could say "offline".
    co_return !_reachability || _reachability->IsReachable();
}

void NetworkSystemStatusChecker::TryUpdateStatus(bool status) {
    if (status == _isConnected) return;
    // Set before the call, so a listener that reads the status finds the new value.
    _isConnected = status;
    _onStatusChange.Invoke(status);
}

}  // namespace Corvalind::NetworkStatus
