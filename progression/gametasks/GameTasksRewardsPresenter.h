#pragma once
// Shows the rewards of a claim on the reward presenter, which takes them from the level rewards queue where
// the caller has put them, and completes when that screen has shown them all.
#include <memory>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"

namespace Game::Services::GameTasks {

class GameTasksRewardsPresenter {
public:
    void Inject(engine::Injector& in) { in.TryResolve(_presenterScreenOpener); }

    // A presenter that cannot be pushed fails the task.
    virtual engine::Task<> Present(const Game::Progression::LevelRewards::LevelRewards& rewards);
    virtual ~GameTasksRewardsPresenter() = default;

private:
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenterScreenOpener;
};

}  // namespace Game::Services::GameTasks
