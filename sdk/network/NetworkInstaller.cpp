/*
 * Registers the status signal, the modal's screen request and a single manager that is shared
 * between its interface and its concrete type.
 */
#include "sdk/network/NetworkInstaller.h"

#include "engine/signals/Signals.h"
#include "sdk/network/NetworkManager.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Services::Network {

void NetworkInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<NetworkStatusChangeSignal>().OptionalSubscriber();
    // The request's type fits any queue screen, so the binding is confined to the manager.
    container.BindValue(_networkModal).WhenInjectedInto<NetworkManager>();
    container.Bind<INetworkManager, NetworkManager>().To<NetworkManager>().AsSingle().NonLazy();
}

}  // namespace Services::Network
