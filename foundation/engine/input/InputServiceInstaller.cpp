/*
 * Sets up pointer input by binding a source of events and the service that passes them on.
 */
#include "foundation/engine/input/InputServiceInstaller.h"

#include "foundation/engine/input/InputService.h"
#include "foundation/engine/input/TouchInputEventsProvider.h"

namespace Services::Input {

void InputServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IInputEventsProvider, TouchInputEventsProvider>()
        .To<TouchInputEventsProvider>()
        .AsSingle()
        .NonLazy();
    // Made at once because its Inject sets the provider's handlers; until then pointer events
    // would be dropped.
    container.Bind<IInputService, InputService>().To<InputService>().AsSingle().NonLazy();
}

}  // namespace Services::Input
