/*
 * Chooses the food and the number of meals for an eating task, and converts the task to and from
 * JSON. Dependencies are resolved before the draw so that a source bound in the container is used.
 * The counting itself happens in the class's event handler chain.
 */
#include "progression/gametasks/tasks/generic/EatFoodMultipleTimesTask.h"

#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

namespace {
using Configs::RemoteConfig::Data::Foods::FoodType;
// Every value of FoodType.
constexpr int kFoodTypesCount = static_cast<int>(FoodType::Pancake) + 1;
}  // namespace

void EatFoodMultipleTimesTask::ResolveDeps(engine::Container& container) {
    IntValueTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
}

bool EatFoodMultipleTimesTask::TryInitializeProperties() {
    // The index is cast straight to the enum, so the food values have to run from 0 without gaps.
    // The count is at least 1, so the -1 for an empty choice cannot occur.
    _targetFoodType = static_cast<Configs::RemoteConfig::Data::Foods::FoodType>(
        TaskRandom::Index(_random, kFoodTypesCount));
    // Drawn after the food from the same source; swapping the two draws would change what a seeded
    // run produces.
    _targetCount = TaskRandom::Inclusive(_random, minCount, maxCount, "EatFoodMultipleTimesTask");
    return true;
}

void to_json(nlohmann::json& json, const EatFoodMultipleTimesTask& task) {
    task.WriteMembers(json);
    json["_targetFoodType"] = task._targetFoodType;
    json["_targetCount"] = task._targetCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
}

void from_json(const nlohmann::json& json, EatFoodMultipleTimesTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetFoodType", task._targetFoodType);
    TaskJson::Read(json, "_targetCount", task._targetCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
