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
    std::shared_ptr<UI::Scenes::Quorbeline::Components::BottomPanel::BottomPanel> panel;
    in.TryResolve(panel);
    _bottomPanel = panel;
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
    if (auto* panel = _bottomPanel.Get(); panel && _hidPanel) panel->GetGameObject()->SetActive(true);
    FadingStackScreen::OnDestroy();
}

void MoodScreen::SetupLeftPanelButtons() {
    auto* panel = _bottomPanel.Get();
    if (!panel || !_tutorialService) return;
    const bool shown = _tutorialService->IsGameFlowTutorialCompleted();
    if (!shown) _hidPanel = true;
    // Made after the game-flow tutorial, the screen brings back a panel an earlier one left hidden.
    panel->GetGameObject()->SetActive(shown);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Mood
