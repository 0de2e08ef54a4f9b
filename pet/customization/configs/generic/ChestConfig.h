#pragma once
#include <utility>

#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

// A set of items sold or given together; never worn as itself.
class ChestConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    void SetChestProfile(CustomizationProfile profile) { _chestProfile = std::move(profile); }
    const CustomizationProfile& ChestProfile() const { return _chestProfile; }

private:
    CustomizationProfile _chestProfile;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
