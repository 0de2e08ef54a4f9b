#pragma once
// Online or not by fetching a small probe file, not only by what the operating system claims. While
// running it re-probes every interval and drops to offline in the frame in which the system reports no
// network; coming back online always takes a successful probe.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/platform/INetworkReachability.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Corvalind::NetworkStatus {

class NetworkStatusChecker {
public:
    static constexpr const char* ProbePath = "/status";
    // The probe never reads the file; the cap keeps a large one at the address from being downloaded whole.
    static constexpr std::size_t ProbeResponseCap = 1024;
    static constexpr int DefaultRequestTimeout = 5;

    // probeAddress: scheme, host and optional port of the probe host. Times in seconds; a time-out of zero
    // or below is the default, an interval below one second is one second.
    NetworkStatusChecker(std::shared_ptr<const engine::INetworkReachability> reachability,
                         std::string probeAddress, int requestTimeout, int connectionTestInterval);
    ~NetworkStatusChecker();
    NetworkStatusChecker(const NetworkStatusChecker&) = delete;
    NetworkStatusChecker& operator=(const NetworkStatusChecker&) = delete;

    bool IsConnected() const { return _isConnected; }
    // Probes at once, then every interval of scaled game time. Starting again restarts the cycle.
    void Start();
    // No probe starts after this and system reports no longer switch the flag.
    void Stop();
    // A time-out of zero or below is the checker's own. The checker must outlive the returned task.
    engine::Task<bool> TestActualConnection(int timeout);
    // One probe, no state change; never fails: every error, time-out or error status is false.
    static engine::Task<bool> TestConnection(std::string probeUrl, int timeout);
    void AddStatusChangeListener(Utils::Events::Listener<bool> listener);
    void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener);

    const std::string& ProbeUrl() const { return _probeUrl; }

private:
    engine::Task<> ConnectionTest();
    engine::Task<> ReachabilityTest();
    void TryUpdateStatus(bool status);

    std::shared_ptr<const engine::INetworkReachability> _reachability;
    std::string _probeUrl;
    int _requestTimeout;
    int _connectionTestInterval;
    bool _isRunning = false;
    bool _isConnected;
    Utils::Events::InvokableEvent<bool> _onStatusChange;
    // Ends both loops on Stop, on a restart and with this object.
    engine::CancellationSource _cycle;
};

}  // namespace Corvalind::NetworkStatus
