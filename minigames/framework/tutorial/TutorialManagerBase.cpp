/*
 * Fetches the run's manager and the modal processor from the container and uses them to end a
 * tutorial run.
 */
#include "minigames/framework/tutorial/TutorialManagerBase.h"

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "engine/di/Injector.h"

namespace Game::MiniGames {

void TutorialManagerBase::Inject(engine::Injector& in) {
    in.Resolve(_modalProcessor);
    in.Resolve(_miniGameManager);
}

void TutorialManagerBase::ShowRewardScreen() {
    _miniGameManager->Pause();
    // Forgotten, not awaited, so the caller goes on while the screen is being raised.
    _modalProcessor->TryRaiseRewardScreen(true).Forget();
}

}  // namespace Game::MiniGames
