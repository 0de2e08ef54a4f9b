#pragma once
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// Binds the entry point, resolved from a sub-container that binds the entry scene name and the entry
// point, made when the container starts.
class AppEntryPointInstaller final : public engine::Installer {
public:
    static constexpr std::string_view kEntrySceneName = "NewQuorbeline";

    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
