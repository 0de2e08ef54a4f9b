#pragma once
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Washing {

// A scene component: binds one soap provider for its scene, by its interfaces and itself, made when the
// container starts; it is disposed after the scene's other objects.
class SoapProviderInstaller final : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Washing
