#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::InGameEvents {

// Declares the mini-game events, each allowed to fire without a subscriber.
class MiniGamesEventsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::InGameEvents
