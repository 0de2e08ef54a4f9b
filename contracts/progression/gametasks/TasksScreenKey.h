#pragma once
// The game-tasks tab as the folders below progression open it: the screen request (a
// Navigation::ScreenRequest<Navigation::StackScreen>) bound under Id.
#include <string_view>

namespace UI::Root::ScreensNavigator::Screens::Tasks {

struct TasksScreenKey {
    static constexpr std::string_view Id = "UI.Root.ScreensNavigator.Screens.Tasks.TasksScreen";
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
