#pragma once

namespace UI::Root::ScreensNavigator::Screens::Main {

// A tab screen that wants to know when the main screen is the active root screen again.
class IMainScreenActivationListener {
public:
    virtual ~IMainScreenActivationListener() = default;
    virtual void OnMainScreenActivation() = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
