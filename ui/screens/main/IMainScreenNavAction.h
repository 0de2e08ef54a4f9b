#pragma once
#include <string>

namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Main {

// Opens a tab of the main screen, and maybe a screen over it, when the main screen is put on the stack.
class IMainScreenNavAction {
public:
    virtual ~IMainScreenNavAction() = default;

    virtual std::string TargetTabId() const = 0;
    virtual void Navigate(Navigation::StackNavigator& navigator) = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
