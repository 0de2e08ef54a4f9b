#pragma once
// A category's name as events and openers spell it ("Hat"), and which items belong to it.
#include <optional>
#include <string_view>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationCategoryNames {
public:
    static std::string_view Name(Game::Services::Customization::CustomizationType type);
    static std::optional<Game::Services::Customization::CustomizationType> Parse(std::string_view name);
    // By the item's class; a chest is of no category.
    static bool IsOfType(const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item,
                         Game::Services::Customization::CustomizationType type);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
