#include "home/screens/squishing/SquishingScreen.h"

#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/screens/mood/MoodScreen.h"
#include "ui/header/Header.h"

namespace UI::Scenes::Quorbeline::Screens::SquishingScreen {

namespace HeaderNs = UI::Root::ScreensNavigator::Components::Header;

void SquishingScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.TryResolve(_header);
    std::shared_ptr<ContextSwitchPanel> panel;
    in.TryResolve(panel);
    _contextSwitchPanel = panel;
}

void SquishingScreen::Start() {
    FadingStackScreen::Start();
    _headerSetup = std::make_shared<const HeaderNs::HeaderSetup>(true, true, true, true, false,
                                                                 HeaderNs::CoinPanelPosition::Center,
                                                                 [this] { HandleClosePress(); });
    if (_header) {
        _header->AddVisualSetup(_headerSetup);
        _setupAdded = true;
    }
    if (ContextSwitchPanel* panel = _contextSwitchPanel.Get()) panel->HidePanel();
}

void SquishingScreen::HandleClosePress() {
    // The header keeps offering this close while the screen fades out: a second press would replace the
    // new mood screen.
    if (_closing) return;
    auto navigator = GetNavigator();
    if (!navigator) return;
    _closing = true;
    navigator->ReplaceWith<Mood::MoodScreen>();
}

void SquishingScreen::OnDestroy() {
    if (_setupAdded && _header) _header->RemoveVisualSetup(_headerSetup);
    _setupAdded = false;
    // Back by the tutorial's rule: shown outright, the arrows would come in before the energy context's step.
    if (ContextSwitchPanel* panel = _contextSwitchPanel.Get()) panel->HandleTutorialStepCompleted();
    FadingStackScreen::OnDestroy();
}

}  // namespace UI::Scenes::Quorbeline::Screens::SquishingScreen
