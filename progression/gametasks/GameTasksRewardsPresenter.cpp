/*
 * Opens the reward screen and suspends until the task it hands back ends; with no opener resolved,
 * or no task handed back, it completes at once.
 */
#include "progression/gametasks/GameTasksRewardsPresenter.h"

#include "engine/core/Log.h"

namespace Game::Services::GameTasks {

engine::Task<> GameTasksRewardsPresenter::Present(const Game::Progression::LevelRewards::LevelRewards&) {
    if (!_presenterScreenOpener) {
        engine::Log::Warning(
            "GameTasksRewardsPresenter: no reward presenter; the rewards wait in their queue");
        co_return;
    }
    auto presented = _presenterScreenOpener->Open();
    if (presented) co_await *presented;
}

}  // namespace Game::Services::GameTasks
