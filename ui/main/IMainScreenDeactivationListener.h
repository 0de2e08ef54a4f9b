#pragma once

namespace UI::Root::ScreensNavigator::Screens::Main {

// A tab screen that wants to know when the main screen stops being the active root screen.
class IMainScreenDeactivationListener {
public:
    virtual ~IMainScreenDeactivationListener() = default;
    virtual void OnMainScreenDeactivation() = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
