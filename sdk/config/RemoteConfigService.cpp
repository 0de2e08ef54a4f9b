#include "sdk/config/RemoteConfigService.h"

#include <stdexcept>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "sdk/config/OfflineVarnothClient.h"

namespace Services::RemoteConfig {
namespace {

engine::Task<> WaitUntilReady(std::shared_ptr<bool> isReady, engine::CancellationToken token) {
    // Checked from the next frame update on, also when the service is ready already.
    co_await engine::Yield(engine::Phase::Update, token);
    // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
    const auto ready = [isReady] { return *isReady; };
    co_await engine::WaitUntil(ready, engine::Phase::Update, token);
}

}  // namespace

RemoteConfigService::RemoteConfigService() : RemoteConfigService(nullptr) {}

RemoteConfigService::RemoteConfigService(
    std::shared_ptr<const Configs::RemoteConfig::RemoteConfigDefaults> defaults,
    std::shared_ptr<TirvelSdk::IVarnothClient> client)
    : _defaults(std::move(defaults)),
      _client(client ? std::move(client) : std::make_shared<TirvelSdk::OfflineVarnothClient>()) {}

RemoteConfigService::~RemoteConfigService() {
    _lifetime.Cancel();
}

void RemoteConfigService::Inject(engine::Injector& in) {
    in.Resolve(_defaults);
    in.TryResolve(_client);
}

engine::SharedTask<> RemoteConfigService::InitializationAwaiter() {
    if (!_initializationAwaiter.IsValid()) {
        // Unbound: the first caller's lifetime must not end the wait for everyone else.
        _initializationAwaiter =
            engine::Routines::Run([&] { return WaitUntilReady(isReady, _lifetime.Token()); }).Share();
    }
    return _initializationAwaiter;
}

engine::Task<> RemoteConfigService::Bootstrap() {
    try {
        _client->Initialize();
        co_await _client->FetchConfig(kFetchCacheDurationSeconds);
        _config = co_await _client->Activate();
        if (!_config) engine::Log::Info("Remote configuration is not available; running on the defaults");
    } catch (const engine::OperationCanceledException& e) {
        // Only the end of this service or of its caller's routine ends it quietly.
        if (_lifetime.IsCancellationRequested() ||
            engine::Routines::CurrentLifetime().IsCancellationRequested())
            throw;
        // A client that cancels on its own must not leave every later read throwing.
        _config.reset();
        engine::Log::Error("Remote configuration failed; running on the defaults: {}", e.what());
    } catch (const std::exception& e) {
        _config.reset();
        engine::Log::Error("Remote configuration failed; running on the defaults: {}", e.what());
    } catch (...) {
        _config.reset();
        engine::Log::Error("Remote configuration failed with an unknown error; running on the defaults");
    }
    *isReady = true;
}

TirvelSdk::ParameterVariant RemoteConfigService::GetValue(std::string_view key) const {
    if (!*isReady) throw std::logic_error("You have to bootstrap RemoteConfig first");
    try {
        if (_config && _config->HasValue(key)) return _config->GetValue(key);
        return _defaults ? _defaults->GetValue(key) : TirvelSdk::ParameterVariant();
    } catch (...) {
        return TirvelSdk::ParameterVariant(0);
    }
}

bool RemoteConfigService::HasValue(std::string_view key) const {
    return _config && _config->HasValue(key);
}

}  // namespace Services::RemoteConfig
