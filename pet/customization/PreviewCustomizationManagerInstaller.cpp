/*
 * Binds one manager to its own type and both lifecycle interfaces, as a single shared object that
 * is created without waiting for a request.
 */
#include "pet/customization/PreviewCustomizationManagerInstaller.h"

#include "pet/customization/PreviewCustomizationManager.h"

namespace Game::Quorbeline::View::Customization {

void PreviewCustomizationManagerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<PreviewCustomizationManager, engine::IInitializable, engine::IDisposable>()
        .To<PreviewCustomizationManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quorbeline::View::Customization
