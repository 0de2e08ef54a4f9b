#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::MiniGames {

// Declares the mini-game signals (firing without a subscriber allowed) and binds the mini-games service to
// its interfaces and itself, made when the container starts.
class MiniGamesServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::MiniGames
