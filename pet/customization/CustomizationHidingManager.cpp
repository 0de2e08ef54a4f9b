/*
 * Looks up the pet's current view on both Initialize and Dispose, and skips the call when the view
 * or its setup is null; Inject must fill _instance first.
 */
#include "pet/customization/CustomizationHidingManager.h"

#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationHidingManager::Initialize() {
    auto* view = _instance->View();
    if (auto* setup = view ? view->Customization() : nullptr) setup->HideExternalObjects();
}

void CustomizationHidingManager::Dispose() {
    auto* view = _instance->View();
    if (auto* setup = view ? view->Customization() : nullptr) setup->ShowExternalObjects();
}

}  // namespace Game::Quorbeline::View::Customization
