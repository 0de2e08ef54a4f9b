#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::RateUs {

// Binds the rate-us presenter to its interfaces and itself, made when the container starts.
class RateUsPresenterServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::RateUs
