#pragma once
#include <string>

#include "contracts/home/contexts/ContextType.h"
#include "ui/main/MainScreenNavAction.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic {

// The pet tab, optionally asking the home scene for a context once it is shown.
class QuorbelineTabNavAction final : public MainScreenNavAction<Quorbeline::QuorbelineScreen> {
public:
    Game::Contexts::ContextController::ContextType targetContext = Game::Contexts::ContextController::ContextType::None;

    std::string TargetTabId() const override { return "Quorbeline"; }
    void Navigate(Navigation::StackNavigator& navigator) override {
        MainScreenNavAction::Navigate(navigator);
        if (Quorbeline::QuorbelineScreen* shown = screen.Get()) shown->SetTargetContextId(targetContext);
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic
