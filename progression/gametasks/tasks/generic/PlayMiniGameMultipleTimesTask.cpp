/*
 * Picks one active mini-game at random, then how many plays of it are wanted. ResolveDeps gathers
 * the random source and the list of games, and TryInitializeProperties draws from both, so it must
 * come second. The JSON pair keeps the picks and the limits they were made with.
 */
#include "progression/gametasks/tasks/generic/PlayMiniGameMultipleTimesTask.h"

#include "contracts/minigames/framework/IMiniGamesService.h"
#include "engine/core/Log.h"
#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void PlayMiniGameMultipleTimesTask::ResolveDeps(engine::Container& container) {
    IntValueTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
    // The list is copied once here; games activated later are not among the choices. Without the
    // service it stays empty and the task declines.
    if (auto games = container.TryResolve<Game::Services::MiniGames::IMiniGamesService>())
        _activeGames = games->ActiveGames();
}

bool PlayMiniGameMultipleTimesTask::TryInitializeProperties() {
    const int index = TaskRandom::Index(_random, _activeGames.size());
    // This check must precede the cast below: a negative index turned into std::size_t would point
    // far past the end of the list.
    if (index < 0) {
        engine::Log::Warning("PlayMiniGameMultipleTimesTask: no active mini-game; not offered");
        return false;
    }
    _targetGameType = _activeGames[static_cast<std::size_t>(index)];
    _targetCount = TaskRandom::Inclusive(_random, minCount, maxCount, "PlayMiniGameMultipleTimesTask");
    return true;
}

void to_json(nlohmann::json& json, const PlayMiniGameMultipleTimesTask& task) {
    task.WriteMembers(json);
    json["_targetGameType"] = task._targetGameType;
    json["_targetCount"] = task._targetCount;
    json["minCount"] = task.minCount;
    json["maxCount"] = task.maxCount;
    json["minScoresToAchieve"] = task.minScoresToAchieve;
}

void from_json(const nlohmann::json& json, PlayMiniGameMultipleTimesTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetGameType", task._targetGameType);
    TaskJson::Read(json, "_targetCount", task._targetCount);
    TaskJson::Read(json, "minCount", task.minCount);
    TaskJson::Read(json, "maxCount", task.maxCount);
    TaskJson::Read(json, "minScoresToAchieve", task.minScoresToAchieve);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
