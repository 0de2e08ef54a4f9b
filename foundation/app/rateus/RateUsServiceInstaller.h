#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::RateUs {

// Binds the rate-us service to its interface and itself, made on first use.
class RateUsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::RateUs
