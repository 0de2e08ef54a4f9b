#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::AdsMonetization {

// Declares InterShownSignal (firing without a subscriber allowed) and binds the ad-monetization service
// to its interface and itself, made when the container starts.
class AdsMonetizationServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::AdsMonetization
