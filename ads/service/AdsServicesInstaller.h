#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Ads {

// Declares the four ad signals (firing without a subscriber allowed) and binds the mediation adapter to its
// interfaces and the ads service to its interfaces and itself, made on first use. Needs the signal bus, the
// platform's ad mediation and the ads configuration bound.
class AdsServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Ads
