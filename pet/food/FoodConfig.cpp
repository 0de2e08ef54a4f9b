/*
 * Resolves a food's display name through a weak pointer, locked so that the localization survives
 * the lookup.
 */
#include "pet/food/FoodConfig.h"

namespace Game::Services::Food {

std::string FoodConfig::FoodName() const {
    const auto localization = _localization.lock();
    return localization ? localization->Get(_f.foodNameLocalizationKey) : _f.foodNameLocalizationKey;
}

}  // namespace Game::Services::Food
