#pragma once
// The configuration assets, bound as instances: the ads and analytics settings (deployment values from the
// settings file and the environment), the remote-config defaults, the mini-game scene names and the audio
// configuration (over the running App's mixer) from the asset directory, and the still empty food and soap
// sets. Needs engine::Settings bound.
#include <filesystem>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

class ConfigsInstaller final : public engine::Installer {
public:
    explicit ConfigsInstaller(std::filesystem::path assetsDir) : _assetsDir(std::move(assetsDir)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::filesystem::path _assetsDir;
};

}  // namespace app
