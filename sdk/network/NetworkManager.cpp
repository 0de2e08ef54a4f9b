/*
 * Waits for the remote configuration, then runs a loop that sleeps one interval, probes the
 * connection and ends at the first failed probe. From there only a successful RetryConnection
 * starts a new loop. _isPolling tells whether a loop is active, and each loop's token is linked to
 * the manager's lifetime.
 */
#include "sdk/network/NetworkManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/IAppStateService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Services::Network {
namespace {

constexpr std::int32_t kDefaultCheckTimeout = 3;

// Whole seconds, towards zero, kept within 32 bits.
std::int32_t WholeSeconds(double seconds) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (!std::isfinite(seconds)) return 0;
    const double whole = std::trunc(seconds);
    // Clamped before the cast, since converting an out-of-range double is undefined: 4.7 gives 4,
    // 1e12 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(whole, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

NetworkManager::~NetworkManager() {
    // The started routines use `this`, so they are cancelled before the members go.
    _lifetime.Cancel();
    _pollingCycle.Cancel();
}

void NetworkManager::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_appStateService);
    in.Resolve(_remoteConfigService);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    in.Resolve(_networkModal);
}

void NetworkManager::Initialize() {
    engine::Routines::Start(_lifetime.Token(), [this] { return InitializeAsync(); }).Forget();
}

engine::Task<> NetworkManager::InitializeAsync() {
    // A local reference keeps the service alive across the wait even if the manager goes
    // meanwhile.
    const auto remoteConfig = _remoteConfigService;
    co_await remoteConfig->InitializationAwaiter();
    try {
        ParseRemoteConfig();
    } catch (const std::exception& e) {
        engine::Log::Error("NetworkManager: the remote configuration could not be read, no network checks: {}",
                           e.what());
        co_return;
    }
    if (_isNetworkModalEnabled) StartPollingCycle();
}

void NetworkManager::ParseRemoteConfig() {
    _isNetworkModalEnabled = _remoteConfigService->GetValue(IsNetworkModalEnabledKey).BoolValue();
    // Below one second the loop would poll every frame; a time-out of zero or less would be no time-out.
    _networkCheckInterval =
        std::max<std::int32_t>(1, WholeSeconds(_remoteConfigService->GetValue(NetworkCheckIntervalKey).DoubleValue()));
    _networkCheckTimeout = WholeSeconds(_remoteConfigService->GetValue(NetworkCheckTimeoutKey).DoubleValue());
    // Tested after truncation, so 0.9 becomes 0 and then 3.
    if (_networkCheckTimeout <= 0) _networkCheckTimeout = kDefaultCheckTimeout;
}

void NetworkManager::StartPollingCycle() {
    // The old loop is cancelled before its source is replaced, which keeps it to one loop at a
    // time.
    _pollingCycle.Cancel();
    _pollingCycle = engine::CancellationSource::CreateLinked({_lifetime.Token()});
    engine::Routines::Start(_pollingCycle.Token(), [this] { return StartPolling(); }).Forget();
}

engine::Task<> NetworkManager::StartPolling() {
    _isPolling = true;
    const auto appState = _appStateService;
    while (_isPolling) {
        // The delay comes first, so a start or a retry is followed by a full interval without a
        // probe.
        co_await engine::Delay(static_cast<float>(_networkCheckInterval));
        const bool online = co_await appState->TestNetworkConnection(_networkCheckTimeout);
        if (!online) {
            // The flag drops before the signal goes out, so a subscriber that retries at once
            // finds polling stopped and can restart it.
            StopPolling();
            _signalBus->Fire(NetworkStatusChangeSignal(false));
            PresentModal();
        }
    }
}

void NetworkManager::StopPolling() {
    _isPolling = false;
}

void NetworkManager::PresentModal() {
    _modalsNavigator->Enqueue(_networkModal, {});
}

engine::Task<> NetworkManager::RetryConnection() {
    const auto appState = _appStateService;
    const bool online = co_await appState->TestNetworkConnection(_networkCheckTimeout);
    if (!online) co_return;
    // Only what polling stopped restarts: a retry from a modal opened by other means adds no second loop.
    if (_isNetworkModalEnabled && !_isPolling) StartPollingCycle();
    // The head may be another modal by now; a successful retry never removes that one.
    Navigation::QueueScreen* head = _modalsNavigator->GetCurrent();
    // A request without an isInstance test cannot recognise its modal, so nothing is removed.
    if (head && _networkModal.isInstance && _networkModal.isInstance(*head)) _modalsNavigator->Dequeue();
    // Sent after each successful retry, even when no modal was removed.
    _signalBus->Fire(NetworkStatusChangeSignal(true));
}

}  // namespace Services::Network
