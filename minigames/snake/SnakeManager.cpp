/*
 * Reads the grid size, step time and respawn distance from the remote config and corrects what the
 * game could not run with. Both the constructor and Inject go through ParseRemoteConfig, whose
 * result always passes MakePlayable, so readers of SnakeParams need no checks of their own.
 */
#include "minigames/snake/SnakeManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::MiniGames::Snake {

SnakeManager::SnakeManager(std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfig)
    : _remoteConfig(std::move(remoteConfig)) {
    ParseRemoteConfig();
}

// Reads the settings again, replacing those from construction.
void SnakeManager::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfig);
    ParseRemoteConfig();
}

SnakeManager::Params SnakeManager::Defaults() { return Params{{7, 15}, DEFAULT_ITERATION_TIME, 5}; }

// Works on its own copy, so the caller's record is unchanged. A grid of 3 by 5 becomes 7 by 9 with
// two warnings, and a side of 100 becomes 64.
SnakeManager::Params SnakeManager::MakePlayable(Params params) {
    const auto side = [](int& value, int least, const char* name) {
        const int playable = std::clamp(value, least, MAX_SIDE);
        if (playable == value) return;
        // The warning comes before the assignment, while value still holds the number that was
        // refused.
        engine::Log::Warning("{}: fieldDimensions.{} {} is unplayable; {} is used", SNAKE_PARAMS_KEY, name, value, playable);
        value = playable;
    };
    side(params.fieldDimensions.x, MIN_COLUMNS, "x");
    side(params.fieldDimensions.y, MIN_ROWS, "y");
    // NaN is not less than or equal to 0, so the finite check is needed to catch it along with
    // infinity.
    if (!std::isfinite(params.iterationTime) || params.iterationTime <= 0) {
        engine::Log::Warning("{}: iterationTime {} is unplayable; {} is used", SNAKE_PARAMS_KEY, params.iterationTime,
                             DEFAULT_ITERATION_TIME);
        params.iterationTime = DEFAULT_ITERATION_TIME;
    }
    if (params.respawnGoBackCount < 0) {
        engine::Log::Warning("{}: respawnGoBackCount {} is negative; 0 is used", SNAKE_PARAMS_KEY,
                             params.respawnGoBackCount);
        params.respawnGoBackCount = 0;
    }
    return params;
}

void SnakeManager::ParseRemoteConfig() {
    // An unreadable value logs its error and plays on the defaults, not on a record of zeros.
    Params read = Defaults();
    if (_remoteConfig) {
        try {
            // If this throws, nothing is assigned and read keeps the defaults it started with.
            read = Configs::RemoteConfig::ReadJsonOr(*_remoteConfig, SNAKE_PARAMS_KEY, Defaults());
        } catch (const std::exception& e) {
            engine::Log::Exception("SnakeManager.ParseRemoteConfig", e);
        }
    }
    _params = MakePlayable(read);
}

}  // namespace Game::MiniGames::Snake
