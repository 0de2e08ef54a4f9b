/*
 * Keeps an online flag by combining HTTP probes with the system's network report. Start launches
 * two loops under one cancellation token: one probes and then waits out the interval, the other
 * looks at the system report every frame. Their results and those of a caller's own test meet in
 * TryUpdateStatus, which changes the flag and tells the listeners.
 */
#include "sdk/network/NetworkStatusChecker.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace Corvalind::NetworkStatus {

// The starting flag reads the member _reachability, not the moved-from parameter, so that member
// must stay declared before _isConnected. Without a source the checker starts out connected.
NetworkStatusChecker::NetworkStatusChecker(std::shared_ptr<const engine::INetworkReachability> reachability,
                                           std::string probeAddress, int requestTimeout,
                                           int connectionTestInterval)
    : _reachability(std::move(reachability)),
      _probeUrl(std::move(probeAddress) + ProbePath),
      _requestTimeout(requestTimeout > 0 ? requestTimeout : DefaultRequestTimeout),
      // Zero would probe every frame.
      _connectionTestInterval(std::max(1, connectionTestInterval)),
      _isConnected(!_reachability || _reachability->IsReachable()) {}

// Both loops capture this, so they have to be cancelled before the members go.
NetworkStatusChecker::~NetworkStatusChecker() {
    _cycle.Cancel();
}

void NetworkStatusChecker::Start() {
    // Ends the loops of an earlier Start before their source is replaced; the new loops need a
    // fresh token, as the old one is now cancelled.
    _cycle.Cancel();
    _cycle = engine::CancellationSource();
    _isRunning = true;
    engine::Routines::Start(_cycle.Token(), [this] { return ConnectionTest(); }).Forget();
    engine::Routines::Start(_cycle.Token(), [this] { return ReachabilityTest(); }).Forget();
}

void NetworkStatusChecker::Stop() {
    _isRunning = false;
    _cycle.Cancel();
}

engine::Task<bool> NetworkStatusChecker::TestActualConnection(int timeout) {
    const bool result = co_await TestConnection(_probeUrl, timeout > 0 ? timeout : _requestTimeout);
    TryUpdateStatus(result);
    co_return result;
}

engine::Task<bool> NetworkStatusChecker::TestConnection(std::string probeUrl, int timeout) {
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(probeUrl));
    request.expect100Continue = false;
    request.timeoutSeconds = timeout > 0 ? timeout : DefaultRequestTimeout;
    request.maxResponseBytes = ProbeResponseCap;
    request.truncateAtMaxResponse = true;
    try {
        const engine::HttpResponse response =
            co_await engine::App::Current().Extension<engine::HttpClient>().Send(std::move(request));
        // Any answer with a status that is not an error counts, so a 204 without a body is online
        // too.
        co_return !response.IsNetworkError() && !response.IsHttpError() && response.status > 0;
    } catch (const engine::OperationCanceledException&) {
        // Leaving by exception skips TryUpdateStatus in the awaiting test, so a cancelled probe
        // does not switch the flag to offline.
        throw;  // the owner's routine is ending
    } catch (const std::exception& e) {
        engine::Log::Warning("The network probe failed: {}", e.what());
    }
    co_return false;
}

void NetworkStatusChecker::AddStatusChangeListener(Utils::Events::Listener<bool> listener) {
    _onStatusChange.AddListener(std::move(listener));
}

void NetworkStatusChecker::RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) {
    _onStatusChange.RemoveListener(listener);
}

engine::Task<> NetworkStatusChecker::ConnectionTest() {
    while (_isRunning) {
        co_await TestActualConnection(-1);
        // The wait starts once the probe is done: with an interval of 7 and a probe of 2 seconds,
        // the next one starts after about 9.
        co_await engine::DelayMs(_connectionTestInterval * 1000);
    }
}

engine::Task<> NetworkStatusChecker::ReachabilityTest() {
    while (_isRunning) {
        // Passes on nothing but a loss; a good report leaves the flag to the probes.
        if (_isConnected && _reachability && !_reachability->IsReachable()) TryUpdateStatus(false);
        co_await engine::NextFrame();
    }
}

void NetworkStatusChecker::TryUpdateStatus(bool status) {
    if (status == _isConnected) return;
    // Stored before the listeners run, so one that asks IsConnected gets the new value.
    _isConnected = status;
    _onStatusChange.Invoke(status);
}

}  // namespace Corvalind::NetworkStatus
