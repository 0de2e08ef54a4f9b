/*
 * Forwards each Profile call to the customization service and stores no profile of its own, so a
 * change there shows at the next call.
 */
#pragma once
#include <memory>
#include <utility>

#include "contracts/customization/service/ICustomizationService.h"
#include "pet/customization/ICustomizationProfileProvider.h"

namespace Game::Quorbeline::View::Customization {

// What the player wears, as the customization service has it.
class MainCustomizationProfileProvider final : public ICustomizationProfileProvider {
public:
    explicit MainCustomizationProfileProvider(
        std::shared_ptr<Game::Services::Customization::ICustomizationService> service)
        : _service(std::move(service)) {}

    // Without a service the result is a default-constructed profile, so callers need no null check
    // of their own.
    CustomizationProfile Profile() const override { return _service ? _service->CurrentProfile() : CustomizationProfile{}; }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _service;
};

}  // namespace Game::Quorbeline::View::Customization
