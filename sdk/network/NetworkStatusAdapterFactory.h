#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/platform/INetworkReachability.h"
#include "sdk/network/INetworkStatusAdapterFactory.h"

namespace Services::Network {

// Bind as INetworkStatusAdapterFactory. Needs the platform's INetworkReachability bound. The probe-based
// adapter does not exist yet: asking for it gives the system adapter, with a warning.
class NetworkStatusAdapterFactory final : public INetworkStatusAdapterFactory {
public:
    void Inject(engine::Injector& in);

    std::shared_ptr<INetworkStatusAdapter> CreateRequestStatusAdapter(int requestTimeout,
                                                                      int connectionTestInterval) override;
    std::shared_ptr<INetworkStatusAdapter> CreateSystemStatusAdapter(int connectionTestInterval) override;

private:
    std::shared_ptr<engine::INetworkReachability> _reachability;
};

}  // namespace Services::Network
