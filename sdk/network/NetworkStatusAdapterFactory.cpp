/*
 * Builds the two kinds of status adapter over one shared reachability source. Inject has to run
 * before either create method, because both hand the injected source on. A request for the
 * probe-based kind turns into the system kind when the settings give no usable probe address.
 */
#include "sdk/network/NetworkStatusAdapterFactory.h"

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "sdk/network/NetworkRequestStatusAdapter.h"
#include "sdk/network/NetworkSystemStatusAdapter.h"
#include "sdk/studio/ServiceAddress.h"

namespace Services::Network {

void NetworkStatusAdapterFactory::Inject(engine::Injector& in) {
    in.Resolve(_reachability);
    // Settings are optional: without them a request for the probe-based adapter ends in the system
    // one.
    in.TryResolve(_settings);
}

std::shared_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateRequestStatusAdapter(
    int requestTimeout, int connectionTestInterval) {
    const std::optional<std::string> address = TirvelSdk::ServiceAddress::FromSetting(
        ProbeAddressSetting, _settings ? _settings->GetString(ProbeAddressSetting) : std::string());
    if (!address) {
        engine::Log::Warning("Network status by request has no probe address; using the system reachability");
        // The request time-out is dropped here, as the system report has no use for it.
        return CreateSystemStatusAdapter(connectionTestInterval);
    }
    return std::make_shared<NetworkRequestStatusAdapter>(_reachability, *address, requestTimeout,
                                                         connectionTestInterval);
}

std::shared_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateSystemStatusAdapter(
    int connectionTestInterval) {
    return std::make_shared<NetworkSystemStatusAdapter>(_reachability, connectionTestInterval);
}

}  // namespace Services::Network
