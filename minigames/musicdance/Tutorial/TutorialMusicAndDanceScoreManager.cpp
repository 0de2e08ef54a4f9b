/*
 * Watches the mini game's score and, once it reaches the injected goal, waits half a second and
 * shows the reward screen. Inject has to run before Initialize and Dispose, since both reach the
 * score event through the resolved progress manager.
 */
#include "minigames/musicdance/Tutorial/TutorialMusicAndDanceScoreManager.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace Game::MiniGames::MusicAndDance::Tutorial {

void TutorialMusicAndDanceScoreManager::Inject(engine::Injector& in) {
    TutorialManagerBase::Inject(in);
    in.Resolve(_progressManager);
    in.ResolveId(_tutorialPointsCount, TUTORIAL_SCORE);
}

void TutorialMusicAndDanceScoreManager::Initialize() {
    _progressManager->OnScoreChange().AddListener(Utils::Events::Listener<std::int32_t>(
        this, &TutorialMusicAndDanceScoreManager::HandleEntersIncreased));
}

void TutorialMusicAndDanceScoreManager::Dispose() {
    // The delayed routine captures a bare this, so its token is cancelled first to end a wait that
    // is still pending.
    _lifetime.Cancel();
    _progressManager->OnScoreChange().RemoveListener(Utils::Events::Listener<std::int32_t>(
        this, &TutorialMusicAndDanceScoreManager::HandleEntersIncreased));
}

void TutorialMusicAndDanceScoreManager::HandleEntersIncreased(const std::int32_t& score) {
    // With a goal of 10, scores of 9, 10 and 12 start one routine, at 10.
    if (score < _tutorialPointsCount || _shown) return;
    // One reward screen a run, even when the score moves on before or after it shows.
    _shown = true;
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::DelayMs(kDelayMs);
        ShowRewardScreen();
    }).Forget();
}

}  // namespace Game::MiniGames::MusicAndDance::Tutorial
