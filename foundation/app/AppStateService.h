#pragma once
// Turns the engine's focus, pause and quit events and the network adapter's reports into signals and
// "app" analytics events, and runs the background network check.
//
// Needs bound: the signal bus, IRemoteConfigService, IAnalyticsService and INetworkStatusAdapterFactory
// (the last three are interfaces of the remote-config, analytics and network libraries, which build on
// this one; they are header-only so that this library can use them).
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppPauseEventProvider.h"
#include "foundation/app/AppQuitEventProvider.h"
#include "foundation/app/IAppStateService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/network/INetworkStatusAdapter.h"
#include "contracts/sdk/network/INetworkStatusAdapterFactory.h"

namespace engine {
class Container;
}

namespace Services::AppState {

class AppStateService final : public IAppStateService, public engine::ILateDisposable {
public:
    static constexpr std::string_view kNetworkStatusByRequestKey = "NetworkStatusByRequest";
    static constexpr int kRequestTimeout = 5;
    static constexpr int kConnectionTestInterval = 7;
    static constexpr int kFirstConnectionTestTimeout = 3;

    AppStateService() = default;
    ~AppStateService() override;
    AppStateService(const AppStateService&) = delete;
    AppStateService& operator=(const AppStateService&) = delete;

    // Takes HasFocus from the running App.
    void Inject(engine::Injector& in);

    bool HasFocus() const override { return _hasFocus; }
    bool HasNetworkConnection() const override { return _hasNetworkConnection; }
    engine::Task<> Bootstrap() override;
    // Offline, with a warning, before the network check has made its adapter.
    engine::Task<bool> TestNetworkConnection(int timeout) override;
    void LateDispose() override;

private:
    engine::Task<> ReadNetworkSetting();
    engine::Task<> StartNetworkCheck();
    void CreateEventProviders();
    void HandleQuit();
    void HandlePause(bool pauseStatus);
    void HandleFocus(bool hasFocus);
    void HandleNetworkStatusChange(bool isConnected);
    void Teardown();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Network::INetworkStatusAdapter> _networkStatusAdapter;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    bool _hasFocus = true;
    bool _hasNetworkConnection = false;
    bool requestableCheckNetworkStatus = false;

    std::shared_ptr<Network::INetworkStatusAdapterFactory> _networkStatusAdapterFactory;
    engine::Ref<AppQuitEventProvider> _quitEventProvider;
    engine::Ref<AppPauseEventProvider> _pauseEventProvider;
    engine::App* _app = nullptr;
    engine::Callbacks<bool>::Id _focusSubscription = 0;
    // Ends the network setting read and the network check with the service.
    engine::CancellationSource _lifetime;
};

}  // namespace Services::AppState
