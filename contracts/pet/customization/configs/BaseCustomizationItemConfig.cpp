/*
 * Builds an item's display phrase from the localized name, and tidies the authored names in place.
 */
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

#include "contracts/pet/customization/configs/CustomizationNames.h"

namespace Game::Quorbeline::View::Customization::Configs {

std::string BaseCustomizationItemConfig::FullNameWithPrefix() const {
    // Only the name is lowered; the prefix keeps its case. Without a localization the result is
    // the prefix and a space.
    return _prefix + " " + CustomizationNames::ToLower(FullName());
}

void BaseCustomizationItemConfig::ValidateNames() { _fullName = CustomizationNames::CapitalizeWords(_fullName); }

void BaseCustomizationItemConfig::ValidateShortNames() { _shortName = CustomizationNames::CapitalizeWords(_shortName); }

}  // namespace Game::Quorbeline::View::Customization::Configs
