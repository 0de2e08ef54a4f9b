#pragma once
#include <string>
#include <string_view>

#include "contracts/customization/screens/CustomizationScreenKey.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class CustomizationTabNavAction final : public MainScreenKeyedNavAction {
public:
    std::string TargetTabId() const override { return "Customization"; }
    std::string_view ScreenKey() const override { return Customization::CustomizationScreenKey::Id; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
