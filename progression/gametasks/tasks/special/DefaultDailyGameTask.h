/*
 * Measures the task set once and asks for that many claimed rewards. The counting base class
 * follows the claim signal, and TargetEventsCount tells it where to stop. The service must be
 * resolved before TryInitializeProperties asks it for the tasks.
 */
#pragma once
#include <memory>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/tasks/DefaultDailyGameTask.h"
#include "progression/gametasks/tasks/InGameEventsCountTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Special {

// Counts the claimed rewards of the set up to the set's size when the task was made.
class DefaultDailyGameTask final
    : public InGameEventsCountTask<Game::GameTasks::Signals::GameTaskRewardClaimedSignal,
                                   Game::GameTasks::DefaultDailyGameTask> {
public:
    int TargetEventsCount() const override { return _targetCount; }
    void ResolveDeps(engine::Container& container) override {
        InGameEventsCountTask::ResolveDeps(container);
        _gameTasksService = container.TryResolve<IGameTasksService>();
    }
    bool TryInitializeProperties() override {
        // The set has to be filled before this call: with 3 tasks in it the target is 3, and tasks
        // added later do not raise it. Without the service the target is 0.
        _targetCount = _gameTasksService ? static_cast<int>(_gameTasksService->Tasks().size()) : 0;
        return true;
    }

    friend void to_json(nlohmann::json& json, const DefaultDailyGameTask& task) {
        task.WriteMembers(json);
        // Saved so that a restored task keeps the size measured at its creation.
        json["_targetCount"] = task._targetCount;
    }
    friend void from_json(const nlohmann::json& json, DefaultDailyGameTask& task) {
        task.ReadMembers(json);
        TaskJson::Read(json, "_targetCount", task._targetCount);
    }

private:
    std::shared_ptr<IGameTasksService> _gameTasksService;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Special
