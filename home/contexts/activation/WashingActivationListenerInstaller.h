#pragma once
// For the washing scene: the listener, made when the container starts; the soaping manager comes from the
// scene's other bindings.
#include "engine/di/Installer.h"

namespace Game::Contexts::ActivationListeners {

class WashingActivationListenerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Contexts::ActivationListeners
