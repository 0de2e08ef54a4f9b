/*
 * Names the garden tab as the target of a main screen navigation, by tab id and screen type, with
 * no extras.
 */
#pragma once
#include <string>

#include "ui/minigames/garden/GardenScreen.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class GardenTabNavAction final : public MainScreenNavAction<Garden::GardenScreen> {
public:
    std::string TargetTabId() const override { return "Garden"; }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
