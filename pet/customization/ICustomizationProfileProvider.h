#pragma once
#include "contracts/pet/customization/CustomizationProfile.h"

namespace Game::Quorbeline::View::Customization {

// The profile the pet should show now: the player's, or one being tried on.
class ICustomizationProfileProvider {
public:
    virtual ~ICustomizationProfileProvider() = default;
    virtual CustomizationProfile Profile() const = 0;
};

}  // namespace Game::Quorbeline::View::Customization
