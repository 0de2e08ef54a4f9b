/*
 * Turns presses of the exit button into one quit modal at a time and routes its answer back to the
 * game. Inject must run before the first press, as the later steps use what it resolves.
 */
#include "minigames/framework/session/MiniGameExitFlow.h"

#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "ui/modals/QuitModal.h"

namespace Game::MiniGames {

void MiniGameExitFlow::Inject(engine::Injector& in) {
    in.Resolve(_miniGameManager);
    in.Resolve(_miniGameModalProcessor);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
}

void MiniGameExitFlow::HandleExitButtonClick() {
    if (_isQuitModalOpen || _hasQuit) return;
    // Set before pausing, so a press that arrives during the calls below is already ignored.
    _isQuitModalOpen = true;
    _miniGameManager->Pause();
    auto* modal = _modalsNavigator->Enqueue<UI::Modals::QuitModal>();
    if (!modal) {
        engine::Log::Warning("The quit modal could not be shown; the game goes on");
        // Takes the same path as closing, which clears the flag and undoes the pause.
        HandleQuitModalClose();
        return;
    }
    // Weak, so the modal's listeners do not keep this flow alive; once it is gone, they do
    // nothing.
    std::weak_ptr<MiniGameExitFlow> weak = weak_from_this();
    modal->OnClose().AddListener(Utils::Events::Listener<>(this, [weak] {
        if (auto self = weak.lock()) self->HandleQuitModalClose();
    }));
    modal->OnQuit().AddListener(Utils::Events::Listener<>(this, [weak] {
        if (auto self = weak.lock()) self->HandleQuitModalQuit();
    }));
}

void MiniGameExitFlow::HandleQuitModalClose() {
    _isQuitModalOpen = false;
    _miniGameManager->Resume();
}

// Does not resume the game, and _hasQuit is never cleared again, so no later press opens the
// modal.
void MiniGameExitFlow::HandleQuitModalQuit() {
    _isQuitModalOpen = false;
    _hasQuit = true;
    _miniGameModalProcessor->TryRaiseRewardScreen(false).Forget();
}

}  // namespace Game::MiniGames
