#pragma once
// The snake scene's first installer: its settings, the framework's part of every game scene (the
// accumulators the load handed over are kept) and, while the first-run tutorial runs, its score goal.
#include "engine/di/Installer.h"

namespace Game::MiniGames::Snake {

class SnakeInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::MiniGames::Snake
