/*
 * Connects the stair game's screen parts to the game manager, the header and the quit modal. Start
 * adds a header setup and registers for the mini-game events, and OnDestroy undoes both. The quit
 * button pauses the game and opens the modal, whose two outcomes come back through separate
 * handlers: closing resumes play, quitting asks for the reward screen. _isQuitModalOpen spans that
 * whole exchange.
 */
#include "ui/minigames/stair/DuzevIdaravUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/modals/QuitModal.h"

namespace UI::MiniGames::Stair {

using Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using Root::ScreensNavigator::Components::Header::HeaderSetup;

// Call it before Start, which looks at the quit button once to attach the click; the hint is not
// read until StartGame.
void DuzevIdaravUI::Setup(engine::Button* quitButton, engine::GameObject* taptoStart) {
    _quitButton = quitButton;
    _taptoStart = taptoStart;
}

void DuzevIdaravUI::Inject(engine::Injector& in) {
    in.TryResolve(_header);
    in.Resolve(_miniGamesEventsProvider);
    in.Resolve(_miniGameManager);
    in.Resolve(_miniGameModalProcessor);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
}

void DuzevIdaravUI::Start() {
    // Kept in a member because OnDestroy has to hand the header this same setup to remove it.
    _headerSetup = std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center);
    if (_header) _header->AddVisualSetup(_headerSetup);
    if (engine::Button* quit = _quitButton.Get()) quit->OnClick().Add([this] { HandleQuitButtonClick(); });
    if (_miniGamesEventsProvider) _miniGamesEventsProvider->AddHandler(*this);
    _isStarted = true;
}

void DuzevIdaravUI::OnDestroy() {
    // An object destroyed before Start has added no setup and no handler, so there is nothing to
    // take back.
    if (!_isStarted) return;
    if (_header) _header->RemoveVisualSetup(_headerSetup);
    if (_miniGamesEventsProvider) _miniGamesEventsProvider->RemoveHandler(*this);
}

engine::Task<> DuzevIdaravUI::StartGame() {
    if (engine::GameObject* hint = _taptoStart.Get()) hint->SetActive(false);
    co_return;
}

void DuzevIdaravUI::HandleQuitButtonClick() {
    if (_isQuitModalOpen || !_modalsNavigator) return;
    // Set before the modal is requested, so a second click cannot pause again or queue another
    // modal.
    _isQuitModalOpen = true;
    _miniGameManager->Pause();
    auto* modal = _modalsNavigator->Enqueue<Modals::QuitModal>();
    if (!modal) {
        engine::Log::Warning("The quit modal could not be shown; the stair game goes on");
        // Without a modal no close event will ever come, so the close handler is called directly
        // to clear the flag and lift the pause.
        HandleQuitModalClose();
        return;
    }
    modal->OnClose().AddListener(Utils::Events::Listener<>(this, &DuzevIdaravUI::HandleQuitModalClose));
    modal->OnQuit().AddListener(Utils::Events::Listener<>(this, &DuzevIdaravUI::HandleQuitModalQuit));
}

void DuzevIdaravUI::HandleQuitModalClose() {
    _isQuitModalOpen = false;
    _miniGameManager->Resume();
}

// Unlike closing, this does not resume the game; it clears the flag and starts the reward screen
// without waiting for it.
void DuzevIdaravUI::HandleQuitModalQuit() {
    _isQuitModalOpen = false;
    // The interstitial, if any, comes before the reward screen rather than on leaving it.
    _miniGameModalProcessor->TryRaiseRewardScreen(false).Forget();
}

}  // namespace UI::MiniGames::Stair
