/*
 * Configures food-eating tasks by a range of 1 to 3 unless the entry says otherwise. The values
 * read from JSON are copied into each new task as its minimum and maximum count.
 */
#pragma once
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/EatFoodMultipleTimesTask.h"

namespace Game::Services::GameTasks {

class EatFoodMultipleTimesTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::EatFoodMultipleTimesTask;

    int _minCoinsCount = 1;
    int _maxCoinsCount = 3;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->minCount = _minCoinsCount;
        task->maxCount = _maxCoinsCount;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        // The JSON keys must match these spellings, coins included, or the default bound stays in
        // force.
        Tasks::TaskJson::Read(json, "_minCoinsCount", _minCoinsCount);
        Tasks::TaskJson::Read(json, "_maxCoinsCount", _maxCoinsCount);
    }
};

}  // namespace Game::Services::GameTasks
