#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::CrossPromo {

// Binds the cross-promotion service to its interfaces and itself, and the games tab's tile factory; both made
// on first use.
class CrossPromoServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::CrossPromo
