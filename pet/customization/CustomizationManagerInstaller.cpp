/*
 * Binds one manager under its own type and the container's initialize and dispose interfaces;
 * NonLazy has it built without anyone asking for it.
 */
#include "pet/customization/CustomizationManagerInstaller.h"

#include "pet/customization/CustomizationManager.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationManagerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<CustomizationManager, engine::IInitializable, engine::IDisposable>()
        .To<CustomizationManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quorbeline::View::Customization
