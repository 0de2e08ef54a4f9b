#pragma once
// For the project context, after the root navigators, so that the manager lives through scene loads:
// declares NetworkStatusChangeSignal (no subscriber needed) and binds NetworkManager to INetworkManager and
// itself, made at once. The no-internet modal belongs to the interface layer above this library, so the
// composition root names it:
//   container.Install(NetworkInstaller(ScreenRequest<QueueScreen>::For<NetworkModal>()));
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenRequest.h"

namespace Services::Network {

class NetworkInstaller final : public engine::Installer {
public:
    explicit NetworkInstaller(Navigation::ScreenRequest<Navigation::QueueScreen> networkModal)
        : _networkModal(std::move(networkModal)) {}

    void InstallBindings(engine::Container& container) override;

private:
    Navigation::ScreenRequest<Navigation::QueueScreen> _networkModal;
};

}  // namespace Services::Network
