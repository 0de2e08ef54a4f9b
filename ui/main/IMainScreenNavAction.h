#pragma once
#include <string>

namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Main {

// Names a tab of the main screen and puts that tab's screen into the tab navigator.
class IMainScreenNavAction {
public:
    virtual ~IMainScreenNavAction() = default;

    virtual std::string TargetTabId() const = 0;
    virtual void Navigate(Navigation::StackNavigator& navigator) = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
