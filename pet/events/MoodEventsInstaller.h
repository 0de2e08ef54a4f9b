#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::InGameEvents {

// Declares the speech event, allowed to fire without a subscriber.
class MoodEventsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::InGameEvents
