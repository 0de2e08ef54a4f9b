/*
 * Translates between category values and their names by searching one table in both directions,
 * and tests whether an item belongs to a category by its class.
 */
#include "customization/screens/CustomizationCategoryNames.h"

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "pet/stats/GameStatsSaveNames.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationType;
using Names = ::Services::Saving::SaveEnumNames<CustomizationType>;

// The fallback gives callers printable text even for a value the table does not list.
std::string_view CustomizationCategoryNames::Name(CustomizationType type) {
    for (const auto& [value, name] : Names::value)
        if (value == type) return name;
    return "Unknown";
}

// The match is exact, case included: where the table holds "Hat", "hat" gives nullopt.
std::optional<CustomizationType> CustomizationCategoryNames::Parse(std::string_view name) {
    for (const auto& [value, text] : Names::value)
        if (text == name) return value;
    return std::nullopt;
}

bool CustomizationCategoryNames::IsOfType(
    const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item, CustomizationType type) {
    // The class lookup answers Body for any class it does not know, a chest's included.
    if (type == CustomizationType::Body)
        return dynamic_cast<const Game::Quorbeline::View::Customization::Configs::Generic::BodyConfig*>(&item) != nullptr;
    // The Body fallback does no harm here: type is not Body at this point, so an item of an
    // unknown class compares unequal and is refused.
    return Game::Services::Customization::CustomizationExtensions::GetCustomizationTypeByType(&item) == type;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
