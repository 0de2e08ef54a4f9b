#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Currency {

// Declares the coin signals (firing without a subscriber allowed) and binds the coins service to its
// interface, made when the container starts.
class CurrencyServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Currency
