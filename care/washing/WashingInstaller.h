#pragma once
// The washing mechanic of the washing context scene, installed after the scene's squeezing (which its
// squish manager pauses): the soaping, the rinse's events, then the managers that keep washing from
// clashing with experience and squeezing. Initialisation runs in this order, so listeners do too.
#include "care/washing/FoamView.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care::Washing {

class WashingInstaller final : public engine::Installer {
public:
    WashingInstaller() = default;
    // The scene's foam; without one nothing lathers.
    explicit WashingInstaller(engine::Ref<FoamView> foamView) : _foamView(foamView) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<FoamView> _foamView;
};

}  // namespace Game::Care::Washing
