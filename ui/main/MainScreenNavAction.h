#pragma once
// The bases of the tab actions: a navigation resets the tab navigator to a new tab screen and keeps it,
// a T, or the screen request bound under a key by the folder that owns the screen.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "ui/main/IMainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

template <class T>
class MainScreenNavAction : public IMainScreenNavAction {
public:
    // The instance made by the last navigation; empty once it is released.
    engine::Ref<T> screen;

    virtual Navigation::ContextDecorator ContextDecorator() { return {}; }
    void Navigate(Navigation::StackNavigator& navigator, engine::Container&) override {
        screen = navigator.ResetTo<T>(ContextDecorator());
    }
};

// A tab whose screen a higher folder owns: its request is bound under ScreenKey(). A missing one throws,
// as a missing template does.
class MainScreenKeyedNavAction : public IMainScreenNavAction {
public:
    engine::Ref<Navigation::StackScreen> screen;

    virtual std::string_view ScreenKey() const = 0;
    virtual Navigation::ContextDecorator ContextDecorator() { return {}; }
    void Navigate(Navigation::StackNavigator& navigator, engine::Container& container) override {
        const auto request = container.TryResolve<Navigation::ScreenRequest<Navigation::StackScreen>>(ScreenKey());
        if (!request) throw std::runtime_error("no screen is bound under \"" + std::string(ScreenKey()) + "\"");
        screen = navigator.ResetTo(*request, ContextDecorator());
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
