#include "sdk/network/NetworkStatusAdapterFactory.h"

#include "engine/core/Log.h"
#include "sdk/network/NetworkSystemStatusAdapter.h"

namespace Services::Network {

void NetworkStatusAdapterFactory::Inject(engine::Injector& in) {
    in.Resolve(_reachability);
}

std::shared_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateRequestStatusAdapter(
    int, int connectionTestInterval) {
    engine::Log::Warning("Network status by request is not available; using the system reachability");
    return CreateSystemStatusAdapter(connectionTestInterval);
}

std::shared_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateSystemStatusAdapter(
    int connectionTestInterval) {
    return std::make_shared<NetworkSystemStatusAdapter>(_reachability, connectionTestInterval);
}

}  // namespace Services::Network
