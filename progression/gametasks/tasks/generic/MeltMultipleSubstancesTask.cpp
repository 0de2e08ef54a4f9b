/*
 * Draws how many meltings the task asks for and carries that number through JSON with the range it
 * came from. ResolveDeps must run before TryInitializeProperties, because the draw uses the
 * _random fetched there.
 */
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"

#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void MeltMultipleSubstancesTask::ResolveDeps(engine::Container& container) {
    InGameEventsCountTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
}

bool MeltMultipleSubstancesTask::TryInitializeProperties() {
    _targetEventsCount = TaskRandom::Inclusive(_random, minCount, maxCount, "MeltMultipleSubstancesTask");
    return true;
}

void to_json(nlohmann::json& json, const MeltMultipleSubstancesTask& task) {
    task.WriteMembers(json);
    // The drawn target is saved as well as its range, so a restored task keeps the number the
    // player already saw instead of depending on a new draw.
    json["_targetEventsCount"] = task._targetEventsCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
}

void from_json(const nlohmann::json& json, MeltMultipleSubstancesTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetEventsCount", task._targetEventsCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
