/*
 * Names the games tab as the target of a main screen navigation and passes two flags along to its
 * screen.
 */
#pragma once
#include <string>

#include "ui/minigames/framework/MiniGamesScreen.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class GamesTabNavAction final : public MainScreenNavAction<MiniGames::MiniGamesScreen> {
public:
    bool showInter = true;
    bool forceGames = false;

    std::string TargetTabId() const override { return "Games"; }
    // Reads the flags when called, so set them before navigating.
    Navigation::ContextDecorator ContextDecorator() override {
        return MiniGames::MiniGamesScreen::GetContextDecorator(showInter, forceGames);
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
