/*
 * Sets up and stores the coin-earning task. The random source is resolved first, then the target
 * is drawn and rounded, and the JSON functions carry the target together with the bounds it came
 * from.
 */
#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"

#include "progression/gametasks/tasks/TaskRandom.h"
#include "progression/gametasks/tasks/ValuesUtils.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void EarnCoinsTask::ResolveDeps(engine::Container& container) {
    // The base call fetches the signal bus, without which Start would return without subscribing.
    IntValueTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
}

bool EarnCoinsTask::TryInitializeProperties() {
    // Rounding follows the draw: with a step of 50, a draw of 101 becomes 150, while 100 stays
    // 100.
    _targetCoinsCount = ValuesUtils::RoundIntToDiscrete(
        TaskRandom::Inclusive(_random, minCount, maxCount, "EarnCoinsTask"), discretizationValue);
    return true;
}

void to_json(nlohmann::json& json, const EarnCoinsTask& task) {
    task.WriteMembers(json);
    json["_targetCoinsCount"] = task._targetCoinsCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
    json["discretizationValue"] = task.discretizationValue;
}

// Members absent from the JSON keep their current values, so the defaults in the class act as the
// fallback.
void from_json(const nlohmann::json& json, EarnCoinsTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetCoinsCount", task._targetCoinsCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
    TaskJson::Read(json, "discretizationValue", task.discretizationValue);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
