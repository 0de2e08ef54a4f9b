#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "sdk/config/BundledRemoteConfig.h"
#include "sdk/config/IVarnothClient.h"

namespace TirvelSdk {

// The remote-config service's door to Varnoth. While nothing has ever been fetched, the bundled document
// (when there is one) is activated in place of the stored one; a stored document that fails is an error
// like any other, and the service then runs on its defaults.
class VarnothClient final : public IVarnothClient {
public:
    VarnothClient() = default;
    explicit VarnothClient(std::shared_ptr<const Configs::RemoteConfig::BundledRemoteConfig> bundled)
        : bundled_(std::move(bundled)) {}

    void Inject(engine::Injector& in) { in.TryResolve(bundled_); }

    void Initialize() override;
    engine::Task<> FetchConfig(int cacheDuration) override;
    engine::Task<std::shared_ptr<const IVarnothConfig>> Activate() override;

private:
    bool UsesBundled() const;

    std::shared_ptr<const Configs::RemoteConfig::BundledRemoteConfig> bundled_;
};

}  // namespace TirvelSdk
