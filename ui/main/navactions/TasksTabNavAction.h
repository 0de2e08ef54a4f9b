#pragma once
#include <string>
#include <string_view>

#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class TasksTabNavAction final : public MainScreenKeyedNavAction {
public:
    std::string TargetTabId() const override { return "Tasks"; }
    std::string_view ScreenKey() const override { return Tasks::TasksScreenKey::Id; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
