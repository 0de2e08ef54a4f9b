/*
 * Counts plank landings and shows the reward screen a short while after the injected target is
 * met. Inject must run before Initialize, because the listener is added through the resolved
 * manager. Dispose removes that listener and drops the token which the delayed routine checks.
 */
#include "minigames/plank/Tutorial/TutorialPlankEntersManager.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"

namespace Game::MiniGames::Plank::Tutorial {

void TutorialPlankEntersManager::Inject(engine::Injector& in) {
    TutorialManagerBase::Inject(in);
    in.Resolve(_plankGameplayManager);
    in.ResolveId(_tutorialEntersCount, TUTORIAL_ENTERS_COUNT);
}

void TutorialPlankEntersManager::Initialize() {
    _plankGameplayManager->OnPlank().AddListener({this, &TutorialPlankEntersManager::HandleEntersIncreased});
}

void TutorialPlankEntersManager::Dispose() {
    _plankGameplayManager->OnPlank().RemoveListener({this, &TutorialPlankEntersManager::HandleEntersIncreased});
    _alive.reset();
}

void TutorialPlankEntersManager::HandleEntersIncreased() {
    // With a target of 3, the first two calls return here and the third goes on to the delay.
    if (++_currentEntersCount < _tutorialEntersCount) return;
    // The scene may be torn down within the half second: then nothing is shown.
    std::weak_ptr<bool> alive = _alive;
    engine::Routines::Run([this, alive]() -> engine::Task<> {
        co_await engine::DelayMs(REWARD_DELAY_MS);
        // The routine holds a bare `this`, so the token has to be tested before any member is used
        // after the wait.
        if (!alive.expired()) ShowRewardScreen();
    }).Forget();
}

}  // namespace Game::MiniGames::Plank::Tutorial
