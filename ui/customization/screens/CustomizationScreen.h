#pragma once
// The customization tab, also pushed on the root stack by the shortcut button. Kept in ui/, below
// customization, so that the main screen can open it.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/main/IMainScreenActivationListener.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationScreen final : public Main::StandInTabScreen, public Main::IMainScreenActivationListener {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationScreen"};

    void OnMainScreenActivation() override {}
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
