#pragma once
// The framework's part of every game scene's set-up, called by the game's installer at its place in its
// own order: the visit's two accumulators (unless the load handed them over), the run's progress manager
// with the game's score key, then the session manager, the end-of-game flow and the exit flow, each shared
// under its interfaces and made when the scene starts.
#include <optional>
#include <string>

#include "contracts/minigames/framework/MiniGameType.h"

namespace engine {
class Container;
}

namespace Game::MiniGames {

struct MiniGameKeys {
    std::string scoreParameters;  // the MiniGameScoreParameters record
    std::string impact;           // the MiniGamePropertiesImpact record
};

class MiniGameSceneBindings {
public:
    // The remote keys of each game; none for a value without a game.
    static std::optional<MiniGameKeys> KeysOf(Services::MiniGames::MiniGameType type);

    // `keys` overrides the table (a game not in it, a test). The scene must hold the game's
    // MiniGameType and the "Multiplier" integer, as the load command binds them; a game without keys is
    // a wiring error (std::invalid_argument).
    static void Install(engine::Container& scene, std::optional<MiniGameKeys> keys = std::nullopt);
};

}  // namespace Game::MiniGames
