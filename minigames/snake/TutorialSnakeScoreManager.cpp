/*
 * Listens to score changes and, at or above the goal, starts a delayed routine that shows the
 * reward screen. That routine may outlast the manager, so it watches the _alive token to learn
 * whether it may still use the object.
 */
#include "minigames/snake/TutorialSnakeScoreManager.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace Game::MiniGames::Snake {

void TutorialSnakeScoreManager::Inject(engine::Injector& in) {
    TutorialManagerBase::Inject(in);
    in.Resolve(_miniGameProgressManager);
    in.ResolveId(_tutorialScore, TUTORIAL_SNAKE_SCORE);
}

void TutorialSnakeScoreManager::Initialize() {
    _miniGameProgressManager->OnScoreChange().AddListener({this, &TutorialSnakeScoreManager::HandleEntersIncreased});
}

void TutorialSnakeScoreManager::Dispose() {
    _miniGameProgressManager->OnScoreChange().RemoveListener({this, &TutorialSnakeScoreManager::HandleEntersIncreased});
    // Expires the weak pointers held by waiting routines, so none of them shows the screen after
    // disposal.
    _alive.reset();
}

void TutorialSnakeScoreManager::HandleEntersIncreased(std::int32_t score) {
    if (score < _tutorialScore) return;
    std::weak_ptr<int> alive = _alive;
    engine::Routines::Run([this, alive]() -> engine::Task<> {
        co_await engine::DelayMs(REWARD_DELAY_MS);
        // Has to come after the wait and before any member is used, since the manager may be gone
        // by then.
        if (alive.expired()) co_return;
        ShowRewardScreen();
    }).Forget();
}

}  // namespace Game::MiniGames::Snake
