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
}

void TutorialPlankEntersManager::HandleEntersIncreased() {
    if (++_currentEntersCount < _tutorialEntersCount) return;
    // Bound to the scene through the caller's routine; the manager outlives neither.
    std::weak_ptr<IMiniGameManager> alive = _miniGameManager;
    engine::Routines::Start(engine::Routines::CurrentLifetime(), [this, alive]() -> engine::Task<> {
        co_await engine::DelayMs(REWARD_DELAY_MS);
        if (!alive.expired()) ShowRewardScreen();
    }).Forget();
}

}  // namespace Game::MiniGames::Plank::Tutorial
