/*
 * Serves as one config class for the tasks that need nothing but a count range, with the task type
 * and the default bounds as template arguments. Read overrides the bounds from JSON, then
 * GetTaskInstance copies them into a new task.
 */
#pragma once
// The config of a task that only draws its target from [_minCount, _maxCount].
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"

namespace Game::Services::GameTasks {

template <class TTask, int DefaultMin, int DefaultMax>
class CountRangeTaskConfig final : public GameTaskConfig {
public:
    using Task = TTask;

    // With defaults 3 and 5, an entry giving only _maxCount as 8 yields the range 3 to 8.
    int _minCount = DefaultMin;
    int _maxCount = DefaultMax;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->minCount = _minCount;
        task->maxCount = _maxCount;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        Tasks::TaskJson::Read(json, "_minCount", _minCount);
        Tasks::TaskJson::Read(json, "_maxCount", _maxCount);
    }
};

}  // namespace Game::Services::GameTasks
