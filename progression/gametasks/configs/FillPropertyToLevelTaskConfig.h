/*
 * Configures tasks for filling a property to a level, between 70 and 100 by default. Read replaces
 * the bounds, and GetTaskInstance hands them to a new task as minValue and maxValue rather than as
 * counts.
 */
#pragma once
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"

namespace Game::Services::GameTasks {

class FillPropertyToLevelTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::FillPropertyToLevelTask;

    int _minLevel = 70;
    int _maxLevel = 100;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->minValue = _minLevel;
        task->maxValue = _maxLevel;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        // An entry with only _minLevel at 80 gives the range 80 to 100.
        Tasks::TaskJson::Read(json, "_minLevel", _minLevel);
        Tasks::TaskJson::Read(json, "_maxLevel", _maxLevel);
    }
};

}  // namespace Game::Services::GameTasks
