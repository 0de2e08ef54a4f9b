/*
 * Gives a container one SignalBus of its own; the parent is resolved before binding, while lookup
 * still reaches the ancestor's.
 */
#include "engine/signals/SignalBusInstaller.h"

#include "engine/signals/SignalBus.h"

namespace engine {

void SignalBusInstaller::Install(Container& container) {
    if (container.HasLocalBinding<SignalBus>()) return;
    auto parent = container.TryResolve<SignalBus>();
    container.Bind<SignalBus>().FromInstance(std::make_shared<SignalBus>(std::move(parent)));
}

}  // namespace engine
