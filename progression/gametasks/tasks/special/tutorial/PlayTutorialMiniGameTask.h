/*
 * Completes when a finished play belongs to the chosen game. The base class compares the game from
 * GetEventParamValue with TargetValue through IsParamValueMatchTarget, and the event's score plays
 * no part. The choice is made by TryInitializeProperties or read from JSON, and has to be in place
 * before events are compared.
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "contracts/progression/gametasks/tasks/PlayTutorialMiniGameTask.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Random.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "progression/gametasks/tasks/InGameEventParamValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial {

// Finish one play of an active mini-game other than the remote "miniGameNameForTutorial" one, whatever
// the score; the tutorial game itself when it is the only one.
class PlayTutorialMiniGameTask final
    : public InGameEventParamValueTask<Game::Services::MiniGames::MiniGameType,
                                       Game::InGameEvents::MiniGameCompletedEvent,
                                       Game::GameTasks::PlayTutorialMiniGameTask> {
public:
    using MiniGameType = Game::Services::MiniGames::MiniGameType;
    // Names the game to avoid, not the one to play.
    static constexpr const char* kTutorialGameKey = "miniGameNameForTutorial";

    MiniGameType TargetValue() const override { return _targetGameType; }
    // A single play decides the task, so progress jumps from "0/1" and 0.0 to "1/1" and 1.0 with
    // nothing between.
    std::string ProgressText() const override { return IsCompleted() ? "1/1" : "0/1"; }
    float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const PlayTutorialMiniGameTask& task);
    friend void from_json(const nlohmann::json& json, PlayTutorialMiniGameTask& task);

protected:
    MiniGameType GetEventParamValue(const Game::InGameEvents::MiniGameCompletedEvent& e) override {
        return e.gameType;
    }
    bool IsParamValueMatchTarget(const MiniGameType& paramValue,
                                 const MiniGameType& targetValue) const override {
        return paramValue == targetValue;
    }

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::Random> _random;
    // Copied from the service in ResolveDeps and used only for the draw; it is not saved, so a
    // restored task relies on _targetGameType alone.
    std::vector<MiniGameType> _activeGames;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial
