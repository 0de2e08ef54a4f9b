/*
 * Configures mini-game tasks by a range of plays and a minimum score. Read takes all three values
 * from the entry, and GetTaskInstance copies them into a new task. The score is why this class
 * exists beside the plain count-range template.
 */
#pragma once
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/PlayMiniGameMultipleTimesTask.h"

namespace Game::Services::GameTasks {

class PlayMiniGameMultipleTimesTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::PlayMiniGameMultipleTimesTask;

    int _minCount = 3;
    int _maxCount = 5;
    // A single threshold rather than a range: tasks made from one config get the same value, 5 by
    // default.
    int _minScoresToAchieve = 5;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->minCount = _minCount;
        task->maxCount = _maxCount;
        task->minScoresToAchieve = _minScoresToAchieve;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        Tasks::TaskJson::Read(json, "_minCount", _minCount);
        Tasks::TaskJson::Read(json, "_maxCount", _maxCount);
        Tasks::TaskJson::Read(json, "_minScoresToAchieve", _minScoresToAchieve);
    }
};

}  // namespace Game::Services::GameTasks
