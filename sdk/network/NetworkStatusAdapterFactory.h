#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injector.h"
#include "engine/platform/INetworkReachability.h"
#include "contracts/sdk/network/INetworkStatusAdapterFactory.h"

namespace engine {
class Settings;
}

namespace Services::Network {

// Bind as INetworkStatusAdapterFactory. Needs the platform's INetworkReachability bound; the probe host
// comes from the setting "networkProbeAddress". Without a usable one the probe-based adapter cannot probe,
// so asking for it gives the system adapter, with a warning, rather than one that reads offline all run.
class NetworkStatusAdapterFactory final : public INetworkStatusAdapterFactory {
public:
    static constexpr const char* ProbeAddressSetting = "networkProbeAddress";

    void Inject(engine::Injector& in);

    std::shared_ptr<INetworkStatusAdapter> CreateRequestStatusAdapter(int requestTimeout,
                                                                      int connectionTestInterval) override;
    std::shared_ptr<INetworkStatusAdapter> CreateSystemStatusAdapter(int connectionTestInterval) override;

private:
    std::shared_ptr<engine::INetworkReachability> _reachability;
    std::shared_ptr<engine::Settings> _settings;
};

}  // namespace Services::Network
