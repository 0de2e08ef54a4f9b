#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "contracts/progression/gametasks/tasks/ReachMiniGameTargetScoreTask.h"
#include "engine/core/Random.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "progression/gametasks/tasks/IntValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// One play of an active mini-game must score the target, a random multiple of 5 in the game's range. The
// progress is the latest play's score; a play of another game sets it back to 0.
class ReachMiniGameTargetScoreTask final
    : public IntValueTask<Game::InGameEvents::MiniGameCompletedEvent,
                          Game::GameTasks::ReachMiniGameTargetScoreTask> {
public:
    using MiniGameType = Game::Services::MiniGames::MiniGameType;
    using Range = std::array<int, 2>;

    Range defaultScoreRange = {10, 30};
    std::map<MiniGameType, Range> scoresRangesPerGame = {{MiniGameType::DuzevIdarav, {30, 50}},
                                                         {MiniGameType::MusicAndDance, {10, 30}}};

    void ResolveDeps(engine::Container& container) override;
    // Declines when no mini-game is active.
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const ReachMiniGameTargetScoreTask& task);
    friend void from_json(const nlohmann::json& json, ReachMiniGameTargetScoreTask& task);

protected:
    int GetEventParamValue(const Game::InGameEvents::MiniGameCompletedEvent& e) override {
        if (IsCompleted()) return _targetScores;
        return e.gameType == _targetGameType ? Clamped(e.totalScore) : 0;
    }

private:
    std::shared_ptr<engine::Random> _random;
    std::vector<MiniGameType> _activeGames;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
