#pragma once
#include "contracts/minigames/framework/IMiniGamesService.h"

namespace Game::Services::MiniGames {

// There are no mini-games yet, so there is nothing to start.
class MiniGamesService final : public IMiniGamesService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::MiniGames
