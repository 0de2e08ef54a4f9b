/*
 * Registers two singles: the config client, bound here only under its interface, and the
 * remote-config service, which can be resolved by its interface or its concrete class.
 */
#include "app/installers/RemoteConfigServiceInstaller.h"

#include "sdk/config/RemoteConfigService.h"
#include "sdk/config/varnoth/VarnothClient.h"

namespace app {

void RemoteConfigServiceInstaller::InstallBindings(engine::Container& container) {
    using Services::RemoteConfig::IRemoteConfigService;
    using Services::RemoteConfig::RemoteConfigService;
    container.Bind<TirvelSdk::IVarnothClient>().To<TirvelSdk::VarnothClient>().AsSingle();
    container.Bind<IRemoteConfigService, RemoteConfigService>().To<RemoteConfigService>().AsSingle();
}

}  // namespace app
