#pragma once
#include <string>
#include <string_view>

#include "contracts/minigames/framework/MiniGamesScreenKey.h"
#include "contracts/minigames/framework/MiniGamesScreenParameters.h"
#include "ui/main/MainScreenNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

class GamesTabNavAction final : public MainScreenKeyedNavAction {
public:
    bool showInter = true;
    bool forceGames = false;

    std::string TargetTabId() const override { return "Games"; }
    std::string_view ScreenKey() const override { return MiniGames::MiniGamesScreenKey::Id; }
    Navigation::ContextDecorator ContextDecorator() override {
        return [parameters = MiniGames::MiniGamesScreenParameters{showInter, forceGames}](
                   engine::Container& container) { container.BindValue(parameters); };
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
