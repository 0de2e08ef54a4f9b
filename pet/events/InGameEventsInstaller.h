#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::InGameEvents {

// Declares every in-game event once: the currency, customization, hygiene, mini-games, mood, satiety and
// screens events, in that order. Install it in the container of the services that fire them, before them.
class InGameEventsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::InGameEvents
