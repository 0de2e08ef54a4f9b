/*
 * Chooses an active mini-game and a score to reach in it. The score comes from the game's own
 * range, or from the default range when it has none. ResolveDeps has to run first, as it supplies
 * the games and the random source. In JSON the ranges are keyed by game name, not by enum number.
 */
#include "progression/gametasks/tasks/generic/ReachMiniGameTargetScoreTask.h"

#include <string>

#include "contracts/minigames/framework/IMiniGamesService.h"
#include "engine/core/Log.h"
#include "engine/data/JsonError.h"
#include "progression/gametasks/tasks/TaskRandom.h"
#include "progression/gametasks/tasks/ValuesUtils.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void ReachMiniGameTargetScoreTask::ResolveDeps(engine::Container& container) {
    IntValueTask::ResolveDeps(container);
    _random = TaskRandom::From(container);
    if (auto games = container.TryResolve<Game::Services::MiniGames::IMiniGamesService>())
        _activeGames = games->ActiveGames();
}

bool ReachMiniGameTargetScoreTask::TryInitializeProperties() {
    const int index = TaskRandom::Index(_random, _activeGames.size());
    if (index < 0) {
        engine::Log::Warning("ReachMiniGameTargetScoreTask: no active mini-game; not offered");
        return false;
    }
    _targetGameType = _activeGames[static_cast<std::size_t>(index)];
    const auto perGame = scoresRangesPerGame.find(_targetGameType);
    // Binding by reference is fine because both ranges are members that outlive this call and are
    // not changed during it.
    const Range& range = perGame != scoresRangesPerGame.end() ? perGame->second : defaultScoreRange;
    // Rounding follows the draw, so bounds that are multiples of 5 keep the target inside the
    // range: {10, 30} can give 10, 15, 20, 25 or 30.
    _targetScores = ValuesUtils::RoundIntToDiscrete(
        TaskRandom::Inclusive(_random, range[0], range[1], "ReachMiniGameTargetScoreTask"), 5);
    return true;
}

void to_json(nlohmann::json& json, const ReachMiniGameTargetScoreTask& task) {
    task.WriteMembers(json);
    json["_targetGameType"] = task._targetGameType;
    json["_targetScores"] = task._targetScores;
    json["defaultScoreRange"] = task.defaultScoreRange;
    // Starting from an object makes an empty map save as {}. A null would make from_json return
    // early and keep the built-in ranges.
    nlohmann::json ranges = nlohmann::json::object();
    for (const auto& [game, range] : task.scoresRangesPerGame) {
        const auto name = Game::Services::MiniGames::ToString(game);
        if (!name.empty()) ranges[std::string(name)] = range;
    }
    json["scoresRangesPerGame"] = std::move(ranges);
}

void from_json(const nlohmann::json& json, ReachMiniGameTargetScoreTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetGameType", task._targetGameType);
    TaskJson::Read(json, "_targetScores", task._targetScores);
    TaskJson::Read(json, "defaultScoreRange", task.defaultScoreRange);
    const auto ranges = json.find("scoresRangesPerGame");
    if (ranges == json.end() || ranges->is_null()) return;
    if (!ranges->is_object()) throw engine::JsonError("scoresRangesPerGame: expected an object");
    // The saved ranges replace the built-in ones, they are not merged. If only MusicAndDance is
    // listed, DuzevIdarav falls back to defaultScoreRange.
    task.scoresRangesPerGame.clear();
    for (const auto& [name, range] : ranges->items()) {
        const auto game = Game::Services::MiniGames::MiniGameTypeFromName(name);
        if (!game) {
            engine::Log::Warning(
                "ReachMiniGameTargetScoreTask: unknown mini-game \"{}\" in its ranges; skipped", name);
            continue;
        }
        // A range with fewer than two entries makes nlohmann throw, unlike an unknown name, which
        // is only skipped.
        task.scoresRangesPerGame[*game] = range.get<ReachMiniGameTargetScoreTask::Range>();
    }
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
