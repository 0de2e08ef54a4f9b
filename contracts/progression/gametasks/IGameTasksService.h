#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/tasks/GameTask.h"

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
};

}  // namespace Game::Services::GameTasks
