/*
 * Draws the number of recordings and declines the task while the microphone is not permitted. Both
 * the random source and the permissions come from ResolveDeps, which therefore runs before
 * TryInitializeProperties.
 */
#include "progression/gametasks/tasks/generic/TalkToPommiMultipleTimesTask.h"

#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void TalkToPommiMultipleTimesTask::ResolveDeps(engine::Container& container) {
    InGameEventsCountTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
    _permissions = container.TryResolve<engine::IPermissions>();
}

bool TalkToPommiMultipleTimesTask::TryInitializeProperties() {
    // The draw comes before the permission check, so _targetCount changes even when the task
    // declines. The permission is looked at in this call only; a later refusal does not alter the
    // result already returned.
    _targetCount = TaskRandom::Inclusive(_random, minCount, maxCount, "TalkToPommiMultipleTimesTask");
    // A platform without runtime permissions always has the microphone.
    return !_permissions || _permissions->HasMicrophone();
}

void to_json(nlohmann::json& json, const TalkToPommiMultipleTimesTask& task) {
    task.WriteMembers(json);
    json["_targetCount"] = task._targetCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
}

void from_json(const nlohmann::json& json, TalkToPommiMultipleTimesTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetCount", task._targetCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
