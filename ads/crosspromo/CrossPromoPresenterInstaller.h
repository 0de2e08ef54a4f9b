#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::CrossPromo {

// Binds the cross-promotion presenter to its interfaces and itself, made when the container starts.
class CrossPromoPresenterInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::CrossPromo
