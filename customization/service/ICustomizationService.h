#pragma once
#include "pet/customization/CustomizationProfile.h"

namespace Game::Services::Customization {

class ICustomizationService {
public:
    virtual ~ICustomizationService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
    // What the player wears, and what every player starts with; a service that knows no items has the
    // empty profile for both.
    virtual Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const { return {}; }
    virtual Quorbeline::View::Customization::CustomizationProfile DefualtProfile() const { return {}; }
};

}  // namespace Game::Services::Customization
