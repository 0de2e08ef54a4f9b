/*
 * Plugs the preview service into the base manager: Inject resolves the service, CreateProvider
 * wraps it in a provider, and Provider hands that same object back under its concrete type.
 */
#pragma once
// Dresses the pet of the customization scene in the preview profile while the scene lives.
#include <memory>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "engine/di/Injector.h"
#include "pet/customization/BaseCustomizationManager.h"
#include "pet/customization/PreviewCustomizationProfileProvider.h"

namespace Game::Quorbeline::View::Customization {

class PreviewCustomizationManager final : public BaseCustomizationManager {
public:
    void Inject(engine::Injector& in) {
        BaseCustomizationManager::Inject(in);
        in.Resolve(_previewService);
    }

    // The cast is unchecked and holds because CreateProvider makes exactly this type; change the
    // two together.
    std::shared_ptr<PreviewCustomizationProfileProvider> Provider() const {
        return std::static_pointer_cast<PreviewCustomizationProfileProvider>(BaseProvider());
    }

protected:
    std::shared_ptr<ICustomizationProfileProvider> CreateProvider() override {
        // The provider takes the pointer as it is now, so Inject has to run first.
        return std::make_shared<PreviewCustomizationProfileProvider>(_previewService);
    }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _previewService;
};

}  // namespace Game::Quorbeline::View::Customization
