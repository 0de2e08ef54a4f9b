#include "home/screens/mood/MoodScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/gauges/BottomPanel.h"

namespace UI::Scenes::Quorbeline::Screens::Mood {

void MoodScreen::SetLeftPanelButtons(engine::Button* customizationButton, engine::Button* miniGamesButton) {
    _customizationButton = customizationButton;
    _miniGamesButton = miniGamesButton;
}

void MoodScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.TryResolve(_tutorialService);
    in.TryResolve(_bottomPanel);
}

void MoodScreen::Start() {
    FadingStackScreen::Start();
    if (auto* button = _customizationButton.Get()) _customizationClick = button->OnClick().Add([this] { SetupLeftPanelButtons(); });
    if (auto* button = _miniGamesButton.Get()) _miniGamesClick = button->OnClick().Add([this] { SetupLeftPanelButtons(); });
    SetupLeftPanelButtons();
}

void MoodScreen::OnDestroy() {
    if (auto* button = _customizationButton.Get()) button->OnClick().Remove(_customizationClick);
    if (auto* button = _miniGamesButton.Get()) button->OnClick().Remove(_miniGamesClick);
    // The panel is the home scene's, over every need screen: what this screen hid comes back with the next.
    if (_hidPanel && _bottomPanel) _bottomPanel->GetGameObject()->SetActive(true);
    FadingStackScreen::OnDestroy();
}

void MoodScreen::SetupLeftPanelButtons() {
    if (!_bottomPanel || !_tutorialService) return;
    const bool shown = _tutorialService->IsGameFlowTutorialCompleted();
    if (!shown) _hidPanel = true;
    // Made after the game-flow tutorial, the screen brings back a panel an earlier one left hidden.
    _bottomPanel->GetGameObject()->SetActive(shown);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Mood
