#pragma once
#include <string>
#include <string_view>

#include "contracts/minigames/garden/GardenScreenKey.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class GardenTabNavAction final : public MainScreenKeyedNavAction {
public:
    std::string TargetTabId() const override { return "Garden"; }
    std::string_view ScreenKey() const override { return Garden::GardenScreenKey::Id; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
