/*
 * Carries the count range and the allowed soap types from JSON to each new soap task. Read changes
 * the stored values and GetTaskInstance passes them on, so a task made before Read has the earlier
 * ones.
 */
#pragma once
#include <memory>
#include <vector>

#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/UseSoapMultipleTimesTask.h"

namespace Game::Services::GameTasks {

class UseSoapMultipleTimesTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::UseSoapMultipleTimesTask;

    // Without a Read, a task gets minCount 3, maxCount 5 and the three soaps Blue, Orange and
    // Cyan.
    int _minCount = 3;
    int _maxCount = 5;
    std::vector<Configs::RemoteConfig::Data::Soaps::SoapType> _accessibleSoapTypes = {
        Configs::RemoteConfig::Data::Soaps::SoapType::Blue,
        Configs::RemoteConfig::Data::Soaps::SoapType::Orange,
        Configs::RemoteConfig::Data::Soaps::SoapType::Cyan};

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->minCount = _minCount;
        task->maxCount = _maxCount;
        // The config keeps its own list, since this method is const, and can go on to make further
        // tasks.
        task->accessibleSoapTypes = _accessibleSoapTypes;
        return task;
    }
    void Read(const nlohmann::json& json) override {
        Tasks::TaskJson::Read(json, "_minCount", _minCount);
        Tasks::TaskJson::Read(json, "_maxCount", _maxCount);
        Tasks::TaskJson::Read(json, "_accessibleSoapTypes", _accessibleSoapTypes);
    }
};

}  // namespace Game::Services::GameTasks
