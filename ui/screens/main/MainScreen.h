#pragma once
// The root screen the stack is reset to once the home scene is up. It has no tabs yet: it covers nothing
// and only keeps the navigation action it was given.
#include <memory>
#include <string_view>

#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"
#include "ui/screens/main/IMainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

class MainScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MainScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Main.MainScreen"};
    static constexpr std::string_view InitialNavActionId = "MainScreen/INITIAL_NAV_ACTION";

    // Binds the action (when there is one) for the main screen about to be made.
    static Navigation::ContextDecorator GetContextDecorator(
        std::shared_ptr<IMainScreenNavAction> initialAction);

    void Inject(engine::Injector& in);
    const std::shared_ptr<IMainScreenNavAction>& InitialNavAction() const { return _initialNavAction; }

private:
    std::shared_ptr<IMainScreenNavAction> _initialNavAction;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
