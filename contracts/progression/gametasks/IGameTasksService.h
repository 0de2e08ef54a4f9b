#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/async/Task.h"

namespace Utils::Timers {
class Timer;
}

namespace Game::Services::GameTasks {

class IGameTasksService {
public:
    virtual ~IGameTasksService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;

    virtual bool IsInitialized() const = 0;
    // The current set, in order.
    virtual const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const = 0;
    virtual bool IsTaskRewardClaimed(const Game::GameTasks::GameTask& task) const = 0;
    // None while there is no daily task.
    virtual std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const = 0;
    virtual bool IsDailyTaskRewarded() const = 0;
    // Reports an analytics event about the task ("notification_shown", "play_pressed", ...).
    virtual void TrackTaskEvent(const std::string& action, const Game::GameTasks::GameTask& task) = 0;

    // Whether each task of the set was claimed, parallel to Tasks.
    virtual const std::vector<bool>& IsTasksRewarded() const {
        static const std::vector<bool> kNone;
        return kNone;
    }
    // Experience paid for a task of the set, and for the daily task.
    virtual int TaskXP() const { return 50; }
    virtual int DailyTaskXP() const { return 150; }
    // The countdown to the next daily reset; none before start-up.
    virtual std::shared_ptr<Utils::Timers::Timer> ResettingTimer() const { return nullptr; }
    // True once the task's reward is claimed (also by an earlier claim); presents the reward first.
    virtual engine::Task<bool> TryClaimTaskReward(std::shared_ptr<Game::GameTasks::GameTask> task) {
        co_return task && IsTaskRewardClaimed(*task);
    }
    virtual engine::Task<bool> TryClaimDailyTaskReward() { co_return IsDailyTaskRewarded(); }
    virtual bool IsDailyTaskRewardClaimed() const { return IsDailyTaskRewarded(); }
};

}  // namespace Game::Services::GameTasks
