/*
 * Makes unlock tasks that need no settings: each request gives a new default-built task, and the
 * JSON handed to Read has no effect on it.
 */
#pragma once
#include <memory>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/UnlockNewCustomizationTask.h"

namespace Game::Services::GameTasks {

class UnlockNewCustomizationTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::UnlockNewCustomizationTask;

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        return task;
    }
    // The cast to void only marks the parameter as deliberately unused.
    void Read(const nlohmann::json& json) override { (void)json; }
};

}  // namespace Game::Services::GameTasks
