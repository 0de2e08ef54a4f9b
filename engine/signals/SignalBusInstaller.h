#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace engine {

// Binds a SignalBus in the container, parented to the nearest ancestor's bus if there is one. Install it once
// on the project container; child containers get their own bus when they first declare a signal.
class SignalBusInstaller : public Installer {
public:
    static void Install(Container& container);
    void InstallBindings(Container& container) override { Install(container); }
};

}  // namespace engine
