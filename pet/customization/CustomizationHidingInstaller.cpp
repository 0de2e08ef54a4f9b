/*
 * Binds one non-lazy CustomizationHidingManager under its own type and both lifecycle interfaces,
 * so the same object hides at the start and restores at the end.
 */
#include "pet/customization/CustomizationHidingInstaller.h"

#include "pet/customization/CustomizationHidingManager.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationHidingInstaller::InstallBindings(engine::Container& container) {
    container.Bind<CustomizationHidingManager, engine::IInitializable, engine::IDisposable>()
        .To<CustomizationHidingManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quorbeline::View::Customization
