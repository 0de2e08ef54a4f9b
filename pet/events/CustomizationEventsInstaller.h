#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::InGameEvents {

// Declares the customization events, each allowed to fire without a subscriber.
class CustomizationEventsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::InGameEvents
