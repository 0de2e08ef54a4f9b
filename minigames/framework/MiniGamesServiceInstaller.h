#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::MiniGames {

// Binds the mini-games service to its interfaces and itself, made when the container starts, and declares
// the game-unlocked signal. The catalogue (MiniGameConfigsSet) is bound with the other configuration assets.
class MiniGamesServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::MiniGames
