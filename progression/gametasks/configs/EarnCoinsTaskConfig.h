/*
 * Configures coin-earning tasks by a count range and a discretization value. Read fills the fields
 * from the entry, and GetTaskInstance copies them into a fresh task, so it has to run after Read
 * to carry the configured values.
 */
#pragma once
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"

namespace Game::Services::GameTasks {

class EarnCoinsTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::EarnCoinsTask;

    int _minCoinsCount = 100;
    int _maxCoinsCount = 500;
    int _discretizationValue = 50;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        // Each call makes a separate task, so changing one leaves the config and the earlier tasks
        // as they were.
        auto task = std::make_shared<Task>();
        task->minCount = _minCoinsCount;
        task->maxCount = _maxCoinsCount;
        task->discretizationValue = _discretizationValue;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        Tasks::TaskJson::Read(json, "_minCoinsCount", _minCoinsCount);
        Tasks::TaskJson::Read(json, "_maxCoinsCount", _maxCoinsCount);
        Tasks::TaskJson::Read(json, "_discretizationValue", _discretizationValue);
    }
};

}  // namespace Game::Services::GameTasks
