/*
 * Hands an optional navigation action to the main screen through its container. The decorator
 * binds it under InitialNavActionId and Inject looks it up by the same id; a null action is not
 * bound, so the lookup must stay optional.
 */
#include "ui/screens/main/MainScreen.h"

#include <string>

namespace UI::Root::ScreensNavigator::Screens::Main {

Navigation::ContextDecorator MainScreen::GetContextDecorator(
    std::shared_ptr<IMainScreenNavAction> initialAction) {
    return [initialAction](engine::Container& container) {
        if (initialAction)
            container.Bind<IMainScreenNavAction>()
                .FromInstance(initialAction)
                .WithId(std::string(InitialNavActionId));
    };
}

void MainScreen::Inject(engine::Injector& in) {
    in.TryResolveId(_initialNavAction, InitialNavActionId);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main
