/*
 * Narrows the mini-game completion event down to the plays that count. GetEventParamValue filters
 * each event by the game and score limit, while the .cpp chooses the game and the number of plays.
 * The filter reads _targetGameType, so that must be drawn or restored before events arrive.
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "contracts/progression/gametasks/tasks/PlayMiniGameMultipleTimesTask.h"
#include "engine/core/Random.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "progression/gametasks/tasks/IntValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the finished plays of one active mini-game that scored at least minScoresToAchieve.
class PlayMiniGameMultipleTimesTask final
    : public IntValueTask<Game::InGameEvents::MiniGameCompletedEvent,
                          Game::GameTasks::PlayMiniGameMultipleTimesTask> {
public:
    int minCount = 3;
    int maxCount = 5;
    int minScoresToAchieve = 5;

    void ResolveDeps(engine::Container& container) override;
    // Declines when no mini-game is active.
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const PlayMiniGameMultipleTimesTask& task);
    friend void from_json(const nlohmann::json& json, PlayMiniGameMultipleTimesTask& task);

protected:
    int GetEventParamValue(const Game::InGameEvents::MiniGameCompletedEvent& e) override {
        // Returning lastValue leaves the count where it was. With the default limit a play of the
        // target game scoring 5 counts, and one scoring 4 does not; the limit itself is included.
        return e.gameType == _targetGameType && e.totalScore >= minScoresToAchieve ? CountedOne() : lastValue;
    }

private:
    std::shared_ptr<engine::Random> _random;
    std::vector<Game::Services::MiniGames::MiniGameType> _activeGames;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
