#pragma once
// The snake game's settings, read once from "snakeParams" and made playable: every part of the game reads
// them from the one shared manager.
#include <memory>

#include "sdk/config/data/SnakeParams.h"

namespace engine {
class Injector;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames::Snake {

class SnakeManager final {
public:
    using Params = Configs::RemoteConfig::Data::MiniGames::SnakeParams;

    static constexpr const char* SNAKE_PARAMS_KEY = "snakeParams";
    // The fixed box cells lie 4 rows above and 3 columns right of the centre: a smaller grid has none.
    static constexpr int MIN_COLUMNS = 7;
    static constexpr int MIN_ROWS = 9;
    static constexpr int MAX_SIDE = 64;
    static constexpr float DEFAULT_ITERATION_TIME = 0.5f;

    SnakeManager() = default;
    explicit SnakeManager(std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfig);
    void Inject(engine::Injector& in);

    const Params& SnakeParams() const { return _params; }

    static Params Defaults();
    // The record as the game can play it; each value it had to change is named in a warning.
    static Params MakePlayable(Params params);

private:
    void ParseRemoteConfig();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    Params _params = Defaults();
};

}  // namespace Game::MiniGames::Snake
