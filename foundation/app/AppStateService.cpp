/*
 * Connects the running app to the signal bus and analytics. Injection collects the dependencies
 * and the starting focus; Bootstrap then starts two background routines, creates the quit and
 * pause objects and subscribes to focus changes. From there each engine event reaches a Handle
 * method, which updates the stored state if it has one and then fires the matching signal.
 * Teardown undoes these connections, because the callbacks capture this service by raw pointer.
 */
#include "foundation/app/AppStateService.h"

#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/app/AppNetworkStatusChangeSignal.h"
#include "foundation/app/AppPauseSignal.h"
#include "foundation/app/AppQuitSignal.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/RemoteValueReader.h"

namespace Services::AppState {

AppStateService::~AppStateService() {
    Teardown();
}

void AppStateService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_remoteConfigService);
    in.Resolve(_analyticsService);
    in.Resolve(_networkStatusAdapterFactory);
    _container = in.GetContainer().weak_from_this();
    _app = engine::App::TryCurrent();
    // With no app running yet, focus is assumed, as in the field's default.
    _hasFocus = _app ? _app->HasFocus() : true;
}

engine::Task<> AppStateService::Bootstrap() {
    _app = &engine::App::Current();
    // Bound to this service only, whatever routine runs the bootstrap.
    engine::Routines::Start(_lifetime.Token(), [this] { return ReadNetworkSetting(); }).Forget();
    // Started after the setting read on purpose: if the configuration is already initialised, the
    // flag is set before the adapter is chosen. Otherwise the flag is still false, the system
    // adapter is made, and a value arriving later does not replace it.
    engine::Routines::Start(_lifetime.Token(), [this] { return StartNetworkCheck(); }).Forget();
    CreateEventProviders();
    _focusSubscription = _app->OnFocusChanged.Add([this](bool hasFocus) { HandleFocus(hasFocus); });
    co_return;
}

engine::Task<bool> AppStateService::TestNetworkConnection(int timeout) {
    if (!_networkStatusAdapter) {
        engine::Log::Warning("Network connection tested before the network check started");
        co_return false;
    }
    // The coroutine holds its own pointer, so the adapter outlives the awaited test even if the
    // service is destroyed meanwhile.
    const auto adapter = _networkStatusAdapter;
    co_return co_await adapter->TestActualConnection(timeout);
}

void AppStateService::LateDispose() {
    Teardown();
}

engine::Task<> AppStateService::ReadNetworkSetting() {
    co_await _remoteConfigService->InitializationAwaiter();
    requestableCheckNetworkStatus = RemoteValueReader::ReadBool(_remoteConfigService->GetValue(kNetworkStatusByRequestKey));
}

engine::Task<> AppStateService::StartNetworkCheck() {
    const auto adapter =
        requestableCheckNetworkStatus
            ? _networkStatusAdapterFactory->CreateRequestStatusAdapter(kRequestTimeout,
                                                                       kConnectionTestInterval)
            : _networkStatusAdapterFactory->CreateSystemStatusAdapter(kConnectionTestInterval);
    _networkStatusAdapter = adapter;
    // A provisional answer for callers that ask while the real test is still pending.
    _hasNetworkConnection = adapter->IsConnected();
    // Through a local: g++ 12 takes the member's address before the await resumes, when a cancelled check
    // may resume after this service is gone.
    const bool connected = co_await adapter->TestActualConnection(kFirstConnectionTestTimeout);
    _hasNetworkConnection = connected;
    // Listening begins only after the first test, so its result fires no signal and cannot
    // overwrite a later report. If the test throws, the adapter is neither listened to nor
    // started.
    adapter->AddStatusChangeListener({this, &AppStateService::HandleNetworkStatusChange});
    adapter->Start();
}

void AppStateService::CreateEventProviders() {
    const auto container = _container.lock();
    if (!container) throw std::logic_error("AppStateService: its container is gone");
    // Kept across scene loads: the service lives for the whole run, the bootstrap scene does not.
    auto* quit = engine::NewGameObjectWith<AppQuitEventProvider>(*container, "AppQuitEventProvider");
    engine::GameObject::DontDestroyOnLoad(quit->GetGameObject());
    quit->SetAppQuitHandler([this] { HandleQuit(); });
    _quitEventProvider = quit;

    auto* pause = engine::NewGameObjectWith<AppPauseEventProvider>(*container, "AppPauseEventProvider");
    engine::GameObject::DontDestroyOnLoad(pause->GetGameObject());
    pause->SetAppPauseHandler([this](bool pauseStatus) { HandlePause(pauseStatus); });
    _pauseEventProvider = pause;
}

void AppStateService::HandleQuit() {
    _analyticsService->TrackEvent("app", "quit", nullptr, nullptr);
    _signalBus->Fire(AppQuitSignal{});
}

void AppStateService::HandlePause(bool pauseStatus) {
    _signalBus->Fire(AppPauseSignal{pauseStatus});
}

void AppStateService::HandleFocus(bool hasFocus) {
    // Stored before the signal fires, so a subscriber that calls HasFocus sees the new value.
    _hasFocus = hasFocus;
    _analyticsService->TrackEvent("app", hasFocus ? "foreground" : "background", nullptr, nullptr);
    _signalBus->Fire(AppStateChangeSignal{hasFocus});
}

void AppStateService::HandleNetworkStatusChange(bool isConnected) {
    _hasNetworkConnection = isConnected;
    _signalBus->Fire(AppNetworkStatusChangeSignal{isConnected});
}

// Runs from LateDispose and again from the destructor. The zeroed subscription id and the reset
// references make the second pass skip those steps, while the adapter, which is kept, is told to
// stop again.
void AppStateService::Teardown() {
    _lifetime.Cancel();
    if (_networkStatusAdapter) {
        _networkStatusAdapter->Stop();
        _networkStatusAdapter->RemoveStatusChangeListener(
            {this, &AppStateService::HandleNetworkStatusChange});
    }
    // The stored app pointer may outlive its app, so it is compared with the current one before
    // being dereferenced.
    const bool appAlive = _app && engine::App::TryCurrent() == _app;
    if (_focusSubscription != 0 && appAlive) _app->OnFocusChanged.Remove(_focusSubscription);
    _focusSubscription = 0;
    // The providers outlive scene loads, so they would call into this service after it is gone.
    if (auto* quit = _quitEventProvider.Get()) {
        quit->SetAppQuitHandler(nullptr);
        if (appAlive) engine::GameObject::Destroy(quit->GetGameObject());
    }
    if (auto* pause = _pauseEventProvider.Get()) {
        pause->SetAppPauseHandler(nullptr);
        if (appAlive) engine::GameObject::Destroy(pause->GetGameObject());
    }
    _quitEventProvider.Reset();
    _pauseEventProvider.Reset();
}

}  // namespace Services::AppState
