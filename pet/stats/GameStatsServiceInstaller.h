#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::GameStats {

// Declares GameContextChange (firing without a subscriber allowed) and binds the game stats service to
// its interface and itself, made when the container starts.
class GameStatsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::GameStats
