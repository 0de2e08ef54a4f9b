#pragma once
// The game-tasks tab. Kept in ui/, below progression, so that the main screen can open it.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class TasksScreen final : public Main::StandInTabScreen {
public:
    static constexpr Navigation::ScreenTypeName<TasksScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Tasks.TasksScreen"};
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
