#pragma once
// Online or not by the operating system's reachability report alone, re-tested every interval while
// running, so both directions of change are seen at the next periodic test rather than in the same frame.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/platform/INetworkReachability.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Corvalind::NetworkStatus {

class NetworkSystemStatusChecker {
public:
    // Connected at construction unless the system reports the internet as not reachable. Interval in seconds;
    // below one second it is one second.
    NetworkSystemStatusChecker(std::shared_ptr<const engine::INetworkReachability> reachability,
                               int connectionTestInterval);
    ~NetworkSystemStatusChecker();
    NetworkSystemStatusChecker(const NetworkSystemStatusChecker&) = delete;
    NetworkSystemStatusChecker& operator=(const NetworkSystemStatusChecker&) = delete;

    bool IsConnected() const { return _isConnected; }
    // Tests at once, then every interval of scaled game time. Starting again restarts the cycle.
    void Start();
    void Stop();
    engine::Task<bool> TestActualConnection();
    void AddStatusChangeListener(Utils::Events::Listener<bool> listener);
    void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener);

private:
    engine::Task<> ConnectionTest();
    engine::Task<bool> ReachabilityTest() const;
    void TryUpdateStatus(bool status);

    std::shared_ptr<const engine::INetworkReachability> _reachability;
    int _connectionTestInterval;
    bool _isRunning = false;
    bool _isConnected;
    Utils::Events::InvokableEvent<bool> _onStatusChange;
    // Ends the running cycle on Stop, on a restart and with this object.
    engine::CancellationSource _cycle;
};

}  // namespace Corvalind::NetworkStatus
