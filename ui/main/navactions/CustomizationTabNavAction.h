/*
 * Names the customization tab as the target of a main screen navigation, by tab id and by screen
 * type, and adds nothing else to it.
 */
#pragma once
#include <string>

#include "ui/customization/screens/CustomizationScreen.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class CustomizationTabNavAction final : public MainScreenNavAction<Customization::CustomizationScreen> {
public:
    std::string TargetTabId() const override { return "Customization"; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
