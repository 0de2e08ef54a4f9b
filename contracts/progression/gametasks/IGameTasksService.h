#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/async/Task.h"
#include "engine/core/DateTime.h"

namespace Utils::Timers {
class Timer;
}

namespace Game::Services::GameTasks {

// The player's set of up to three tasks (one per difficulty) and the daily task that counts the set's
// claims. What a stand-in without tasks answers is the default.
class IGameTasksService {
public:
    virtual ~IGameTasksService() = default;

    virtual bool IsInitialized() const = 0;
    // The current set, in difficulty order.
    virtual const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const = 0;
    // Parallel to Tasks: whether each task's reward was claimed.
    virtual const std::vector<bool>& IsTasksRewarded() const {
        static const std::vector<bool> kNone;
        return kNone;
    }
    // The experience one task of the set pays.
    virtual int TaskXP() const { return 0; }
    // None while there is no daily task.
    virtual std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const = 0;
    virtual bool IsDailyTaskRewarded() const = 0;
    // The experience the daily task pays.
    virtual int DailyTaskXP() const { return 0; }
    // Counts down to the next daily reset; none before start-up.
    virtual std::shared_ptr<Utils::Timers::Timer> ResettingTimer() const { return nullptr; }
    // The stored moment of the next daily reset, local time; the minimum date while none is set.
    virtual engine::DateTime ResettingDateTime() const { return {}; }

    // Synchronous start, by the game bootstrap, after the customization and mini-games services.
    virtual void Bootstrap() = 0;
    // Pays a completed task's experience through the reward presenter and yields whether its reward is
    // claimed now. A task outside the current set pays nothing and yields false.
    virtual engine::Task<bool> TryClaimTaskReward(std::shared_ptr<Game::GameTasks::GameTask> task) {
        (void)task;
        co_return false;
    }
    // The same for the daily task; yields the daily task's claimed flag.
    virtual engine::Task<bool> TryClaimDailyTaskReward() { co_return false; }
    virtual bool IsTaskRewardClaimed(const Game::GameTasks::GameTask& task) const = 0;
    virtual bool IsDailyTaskRewardClaimed() const { return IsDailyTaskRewarded(); }
    // Reports one analytics event about the task ("notification_shown", "play_pressed", ...); a null task
    // ("button_pressed") sends no parameters.
    virtual void TrackTaskEvent(const std::string& action, const Game::GameTasks::GameTask* task) = 0;
    void TrackTaskEvent(const std::string& action, const Game::GameTasks::GameTask& task) {
        TrackTaskEvent(action, &task);
    }
};

}  // namespace Game::Services::GameTasks
