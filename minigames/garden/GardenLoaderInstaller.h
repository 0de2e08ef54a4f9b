#pragma once
// Binds the garden loader, shared and made at once, into the container of the scene that holds it (the
// project's), where the satiety screen's garden button finds it as IGardenLoader.
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "minigames/garden/GardenLoader.h"

namespace Game::MiniGames::Garden {

class GardenLoaderInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<IGardenLoader, GardenLoader>().To<GardenLoader>().AsSingle().NonLazy();
    }
};

}  // namespace Game::MiniGames::Garden
