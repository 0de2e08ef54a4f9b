#pragma once
// The soaping of a wash: the scene's foam, seen by the soaping manager alone, the manager, and the
// soaping straight on the body.
#include "care/washing/FoamView.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care::Washing {

class SoapingInstaller final : public engine::Installer {
public:
    SoapingInstaller() = default;
    explicit SoapingInstaller(engine::Ref<FoamView> foamView) : _foamView(foamView) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<FoamView> _foamView;
};

}  // namespace Game::Care::Washing
