#pragma once
#include <string>

namespace engine {
class Container;
}
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Main {

// Names a tab of the main screen and puts that tab's screen into the tab navigator.
class IMainScreenNavAction {
public:
    virtual ~IMainScreenNavAction() = default;

    virtual std::string TargetTabId() const = 0;
    // `container` is the main screen's, where the screens owned by higher folders are bound under their keys.
    virtual void Navigate(Navigation::StackNavigator& navigator, engine::Container& container) = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
