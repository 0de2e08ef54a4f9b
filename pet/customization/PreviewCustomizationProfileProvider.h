/*
 * Forwards each Profile call to the preview service and keeps no copy, so whoever asks again sees
 * the latest item tried on.
 */
#pragma once
#include <memory>
#include <utility>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "pet/customization/ICustomizationProfileProvider.h"

namespace Game::Quorbeline::View::Customization {

// What the pet tries on, as the preview service has it.
class PreviewCustomizationProfileProvider final : public ICustomizationProfileProvider {
public:
    explicit PreviewCustomizationProfileProvider(
        std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> service)
        : _service(std::move(service)) {}

    // A null service gives a default-constructed profile. The call returns by value, so a caller's
    // copy doesn't follow later preview changes.
    CustomizationProfile Profile() const override {
        return _service ? _service->CurrentPreviewProfile() : CustomizationProfile{};
    }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _service;
};

}  // namespace Game::Quorbeline::View::Customization
