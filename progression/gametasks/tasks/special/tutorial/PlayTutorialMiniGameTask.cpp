/*
 * Sends the player to a mini-game other than the one used for the tutorial. The tutorial game's
 * name comes from remote config and is matched without regard to case, then that game is left out
 * of the active ones before the draw. ResolveDeps must run first to supply the config, the games
 * and the random source.
 */
#include "progression/gametasks/tasks/special/tutorial/PlayTutorialMiniGameTask.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "contracts/minigames/framework/IMiniGamesService.h"
#include "engine/core/Log.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/TaskRandom.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial {

namespace {

std::optional<Game::Services::MiniGames::MiniGameType> ParseIgnoringCase(const std::string& text) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        // Taking the character as unsigned char matters: std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    // Case is the only difference forgiven; extra spaces or a partial name give no match.
    const std::string wanted = lower(text);
    for (const auto& entry : Game::Services::MiniGames::kMiniGameTypeNames)
        if (lower(entry.name) == wanted) return entry.type;
    return std::nullopt;
}

}  // namespace

void PlayTutorialMiniGameTask::ResolveDeps(engine::Container& container) {
    InGameEventParamValueTask::ResolveDeps(container);
    _remoteConfigService = container.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    _random = TaskRandom::From(container);
    if (auto games = container.TryResolve<Game::Services::MiniGames::IMiniGamesService>())
        _activeGames = games->ActiveGames();
}

bool PlayTutorialMiniGameTask::TryInitializeProperties() {
    const std::string name =
        _remoteConfigService ? _remoteConfigService->GetValue(kTutorialGameKey).StringValue() : "";
    auto tutorialGame = ParseIgnoringCase(name);
    if (!tutorialGame) {
        engine::Log::Error(
            "PlayTutorialMiniGameTask: \"{}\" is no mini-game; DuzevIdarav is the tutorial game", name);
        // The fallback keeps tutorialGame filled, as the filter and the last resort below both
        // dereference it.
        tutorialGame = MiniGameType::DuzevIdarav;
    }
    std::vector<MiniGameType> candidates;
    // With DuzevIdarav and MusicAndDance active and DuzevIdarav as the tutorial game, only
    // MusicAndDance remains to be drawn.
    for (const auto game : _activeGames)
        if (game != *tutorialGame) candidates.push_back(game);
    const int index = TaskRandom::Index(_random, candidates.size());
    // No candidates means the tutorial game is used, also when no game is active at all, so this
    // task does not decline.
    _targetGameType = index < 0 ? *tutorialGame : candidates[static_cast<std::size_t>(index)];
    return true;
}

void to_json(nlohmann::json& json, const PlayTutorialMiniGameTask& task) {
    task.WriteMembers(json);
    json["_targetGameType"] = task._targetGameType;
}

void from_json(const nlohmann::json& json, PlayTutorialMiniGameTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_targetGameType", task._targetGameType);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial
