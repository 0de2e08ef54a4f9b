/*
 * Registers one shared wardrobe service under its interface, so users depend on the interface and
 * share the same state.
 */
#include "customization/service/CustomizationServiceInstaller.h"

#include "customization/service/CustomizationService.h"

namespace Game::Services::Customization {

void CustomizationServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ICustomizationService>().To<CustomizationService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Customization
