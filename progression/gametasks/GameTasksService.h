#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/IGameTasksService.h"

namespace Game::Services::GameTasks {

// There are no game tasks yet: an empty set, no daily task, nothing to report.
class GameTasksService final : public IGameTasksService {
public:
    void Bootstrap() override { _isInitialized = true; }

    bool IsInitialized() const override { return _isInitialized; }
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const override { return _tasks; }
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask&) const override { return false; }
    std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void TrackTaskEvent(const std::string&, const Game::GameTasks::GameTask*) override {}

private:
    bool _isInitialized = false;
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> _tasks;
};

}  // namespace Game::Services::GameTasks
