#pragma once
// `--open game:<Name>`: one opener for each game whose scene is registered, which starts it as a tile
// would, without the energy check and with multiplier 1. Game scenes register from static initialisers
// (as openers do), so calling Register once at start-up, before the flags are checked, finds them all.
#include <string>
#include <vector>

namespace Game::MiniGames {

class MiniGameOpeners {
public:
    static constexpr const char* PREFIX = "game:";
    // The names registered; a second call registers only games added since.
    static std::vector<std::string> Register();
};

}  // namespace Game::MiniGames
