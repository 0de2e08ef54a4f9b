/*
 * Picks one soap type from the accessible ones and the number of times it is to be used.
 * ResolveDeps supplies the random source for both draws and so runs before
 * TryInitializeProperties. The JSON pair keeps the two results together with the settings they
 * were drawn from.
 */
#include "progression/gametasks/tasks/generic/UseSoapMultipleTimesTask.h"

#include "engine/core/Log.h"
#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void UseSoapMultipleTimesTask::ResolveDeps(engine::Container& container) {
    IntValueTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
}

bool UseSoapMultipleTimesTask::TryInitializeProperties() {
    const int index = TaskRandom::Index(_random, accessibleSoapTypes.size());
    // An empty list has no index to give, so the task declines before the list is read and before
    // a count is drawn.
    if (index < 0) {
        engine::Log::Warning("UseSoapMultipleTimesTask: no soap to choose from; not offered");
        return false;
    }
    _targetSoapType = accessibleSoapTypes[static_cast<std::size_t>(index)];
    _targetUsesCount = TaskRandom::Inclusive(_random, minCount, maxCount, "UseSoapMultipleTimesTask");
    return true;
}

void to_json(nlohmann::json& json, const UseSoapMultipleTimesTask& task) {
    task.WriteMembers(json);
    json["_targetSoapType"] = task._targetSoapType;
    json["_targetUsesCount"] = task._targetUsesCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
    // The choices are saved besides the chosen soap, so a later draw on a restored task uses the
    // same list.
    json["accessibleSoapTypes"] = task.accessibleSoapTypes;
}

void from_json(const nlohmann::json& json, UseSoapMultipleTimesTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetSoapType", task._targetSoapType);
    TaskJson::Read(json, "_targetUsesCount", task._targetUsesCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
    TaskJson::Read(json, "accessibleSoapTypes", task.accessibleSoapTypes);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
