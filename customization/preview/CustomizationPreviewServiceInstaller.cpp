/*
 * Binds the preview service as one shared instance.
 */
#include "customization/preview/CustomizationPreviewServiceInstaller.h"

#include "customization/preview/CustomizationPreviewService.h"

namespace Game::Services::Customization {

void CustomizationPreviewServiceInstaller::InstallBindings(engine::Container& container) {
    // NonLazy creates the service with the container, not at the first resolve.
    container.Bind<ICustomizationPreviewService>().To<CustomizationPreviewService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Customization
