#pragma once
// When the remote configuration turns it on, polls the connection through the app-state service and, on a
// lost connection, stops polling, fires NetworkStatusChangeSignal(false) and shows the no-internet modal.
// A retry that finds the connection removes the modal, fires the signal with true and polls again. Off (the
// default) it makes no probe at all.
//
// Needs bound: the signal bus, IAppStateService, IRemoteConfigService, the root modals QueueNavigator and,
// from its installer, the no-internet modal's screen request.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenRequest.h"
#include "sdk/network/INetworkManager.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class QueueNavigator;
}
namespace Services::AppState {
class IAppStateService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Network {

class NetworkManager final : public INetworkManager, public engine::IInitializable {
public:
    static constexpr const char* IsNetworkModalEnabledKey = "isNetworkModalEnabled";
    static constexpr const char* NetworkCheckIntervalKey = "networkCheckInterval";
    static constexpr const char* NetworkCheckTimeoutKey = "networkCheckTimeout";

    NetworkManager() = default;
    ~NetworkManager() override;
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    void Inject(engine::Injector& in);
    void Initialize() override;
    engine::Task<> RetryConnection() override;

    bool IsPolling() const { return _isPolling; }

private:
    engine::Task<> InitializeAsync();
    engine::Task<> StartPolling();
    void StopPolling();
    void PresentModal();
    void ParseRemoteConfig();
    void StartPollingCycle();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<AppState::IAppStateService> _appStateService;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    Navigation::ScreenRequest<Navigation::QueueScreen> _networkModal;

    bool _isNetworkModalEnabled = false;
    std::int32_t _networkCheckInterval = 10;
    std::int32_t _networkCheckTimeout = 3;
    bool _isPolling = false;
    // Ends the running polling cycle on a restart; the lifetime ends everything with the manager.
    engine::CancellationSource _pollingCycle;
    engine::CancellationSource _lifetime;
};

}  // namespace Services::Network
