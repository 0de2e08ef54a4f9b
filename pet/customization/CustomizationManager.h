#pragma once
// Dresses the pet of its scene in what the player wears: registers the main profile provider on the pet's
// customization setup while the scene lives.
#include <memory>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/di/Injector.h"
#include "pet/customization/BaseCustomizationManager.h"
#include "pet/customization/MainCustomizationProfileProvider.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationManager final : public BaseCustomizationManager {
public:
    void Inject(engine::Injector& in);

    std::shared_ptr<MainCustomizationProfileProvider> Provider() const {
        return std::static_pointer_cast<MainCustomizationProfileProvider>(BaseProvider());
    }

protected:
    std::shared_ptr<ICustomizationProfileProvider> CreateProvider() override {
        return std::make_shared<MainCustomizationProfileProvider>(_customizationService);
    }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
};

}  // namespace Game::Quorbeline::View::Customization
