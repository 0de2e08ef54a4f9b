#pragma once
// For the mood scene: the listener, made when the container starts; the squishing manager comes from the
// scene's other bindings.
#include "engine/di/Installer.h"

namespace Game::Contexts::ActivationListeners {

class MoodActivationListenerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Contexts::ActivationListeners
