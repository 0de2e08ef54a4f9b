#pragma once
// The base of the tab actions: a navigation resets the tab navigator to a new T and keeps it.
#include "engine/core/Object.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/main/IMainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

template <class T>
class MainScreenNavAction : public IMainScreenNavAction {
public:
    // The instance made by the last navigation; empty once it is released.
    engine::Ref<T> screen;

    virtual Navigation::ContextDecorator ContextDecorator() { return {}; }
    void Navigate(Navigation::StackNavigator& navigator) override {
        screen = navigator.ResetTo<T>(ContextDecorator());
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
