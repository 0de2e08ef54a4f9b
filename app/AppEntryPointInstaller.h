#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// Binds the entry point, resolved from a sub-container that binds the entry scene name, the opener to
// run once the main game state is applied (empty: none) and the entry point, made when the container
// starts.
class AppEntryPointInstaller final : public engine::Installer {
public:
    static constexpr std::string_view kEntrySceneName = "NewQuorbeline";
    static constexpr std::string_view kOpenAtStartId = "AppEntryPoint/OPEN_AT_START";

    explicit AppEntryPointInstaller(std::string openAtStart = {}) : _openAtStart(std::move(openAtStart)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::string _openAtStart;
};

}  // namespace app
