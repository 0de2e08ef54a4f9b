#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Cancellation.h"
#include "engine/di/Injector.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/IVarnothClient.h"
#include "sdk/config/RemoteConfigDefaults.h"

namespace Services::RemoteConfig {

class RemoteConfigService final : public IRemoteConfigService {
public:
    static constexpr int kFetchCacheDurationSeconds = 3600;

    RemoteConfigService();
    // A null client means no studio service: Bootstrap activates nothing.
    explicit RemoteConfigService(std::shared_ptr<const Configs::RemoteConfig::RemoteConfigDefaults> defaults,
                                 std::shared_ptr<TirvelSdk::IVarnothClient> client = nullptr);
    ~RemoteConfigService() override;
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The defaults table is required; the studio client is optional until the SDK binds one.
    void Inject(engine::Injector& in);

    engine::SharedTask<> InitializationAwaiter() override;
    engine::Task<> Bootstrap() override;
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override;
    bool HasValue(std::string_view key) const override;

private:
    std::shared_ptr<const TirvelSdk::IVarnothConfig> _config;
    std::shared_ptr<const Configs::RemoteConfig::RemoteConfigDefaults> _defaults;
    // Shared with the initialization awaiter's per-frame check, which may outlive a frame of this object.
    std::shared_ptr<bool> isReady = std::make_shared<bool>(false);
    std::shared_ptr<TirvelSdk::IVarnothClient> _client;
    engine::CancellationSource _lifetime;
    engine::SharedTask<> _initializationAwaiter;
};

}  // namespace Services::RemoteConfig
