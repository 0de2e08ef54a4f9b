/*
 * Pushes the tasks screen onto the navigator it was injected with, or does nothing when there is
 * none.
 */
#include "progression/tasksscreen/TasksScreenPresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/gametasks/TasksScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

void TasksScreenPresenter::Inject(engine::Injector& in) {
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
}

void TasksScreenPresenter::Present() {
    if (!_screensNavigator) return;
    try {
        // A failed push is logged and goes no further, so callers aren't told that no screen
        // opened.
        _screensNavigator->Push<TasksScreen>();
    } catch (const std::exception& e) {
        engine::Log::Error("TasksScreenPresenter: the tasks screen could not be opened: {}", e.what());
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
