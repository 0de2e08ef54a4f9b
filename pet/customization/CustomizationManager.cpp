/*
 * Resolves the base manager's dependencies, then the customization service that CreateProvider
 * passes to the provider.
 */
#include "pet/customization/CustomizationManager.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationManager::Inject(engine::Injector& in) {
    BaseCustomizationManager::Inject(in);
    in.Resolve(_customizationService);
}

}  // namespace Game::Quorbeline::View::Customization
