/*
 * Keeps the score ranges for a mini-game target task and copies them into each task it makes. The
 * built-in values stand until Read replaces them from JSON, so Read has to run before
 * GetTaskInstance for the JSON to count. The list here is ordered and may repeat a game, while the
 * task holds one range per game.
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/generic/ReachMiniGameTargetScoreTask.h"

namespace Game::Services::GameTasks {

class ReachMiniGameTargetScoreTaskConfig final : public GameTaskConfig {
public:
    using Task = Tasks::Implementations::Generic::ReachMiniGameTargetScoreTask;
    using MiniGameType = Game::Services::MiniGames::MiniGameType;

    struct ScoreRangePerGame {
        MiniGameType type = MiniGameType::MusicAndDance;
        int minScore = 0;
        int maxScore = 0;
    };

    int _defaultMinScore = 10;
    int _defaultMaxScore = 30;
    std::vector<ScoreRangePerGame> _scoresRangesPerGame = {{MiniGameType::DuzevIdarav, 30, 50},
                                                           {MiniGameType::MusicAndDance, 10, 30}};

    std::type_index TaskType() const override { return typeid(Task); }
    std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const override {
        auto task = std::make_shared<Task>();
        task->defaultScoreRange = {_defaultMinScore, _defaultMaxScore};
        // Drops whatever ranges a newly built task brings along, so that it ends up with exactly
        // the games listed here.
        task->scoresRangesPerGame.clear();
        // A later entry for the same game replaces an earlier one.
        for (const auto& range : _scoresRangesPerGame)
            task->scoresRangesPerGame[range.type] = {range.minScore, range.maxScore};
        return task;
    }
    void Read(const nlohmann::json& json) override {
        Tasks::TaskJson::Read(json, "_defaultMinScore", _defaultMinScore);
        Tasks::TaskJson::Read(json, "_defaultMaxScore", _defaultMaxScore);
        const auto ranges = json.find("_scoresRangesPerGame");
        // An absent or null list keeps the current ranges. A list that is present replaces them
        // all, so an empty one leaves no per-game range.
        if (ranges == json.end() || ranges->is_null()) return;
        _scoresRangesPerGame.clear();
        for (const auto& entry : *ranges) {
            // Built anew for each entry, so no value carries over from the entry before.
            ScoreRangePerGame range;
            Tasks::TaskJson::Read(entry, "type", range.type);
            Tasks::TaskJson::Read(entry, "minScore", range.minScore);
            Tasks::TaskJson::Read(entry, "maxScore", range.maxScore);
            _scoresRangesPerGame.push_back(range);
        }
    }
};

}  // namespace Game::Services::GameTasks
