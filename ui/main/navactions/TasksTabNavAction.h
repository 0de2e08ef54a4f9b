/*
 * Names the tasks tab as the target of a main screen navigation, by tab id and screen type, with
 * no extras.
 */
#pragma once
#include <string>

#include "ui/progression/gametasks/TasksScreen.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class TasksTabNavAction final : public MainScreenNavAction<Tasks::TasksScreen> {
public:
    std::string TargetTabId() const override { return "Tasks"; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
