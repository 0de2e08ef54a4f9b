#pragma once
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Audio {

// Binds IAudioService, resolved from a sub-container of its own, made on first use. The sub-container holds
// the service and a new empty object, "AudioSourcesContainer", that survives scene loads and parents every
// emitter. The AudioConfig comes from the enclosing container.
class AudioServiceInstaller final : public engine::Installer {
public:
    static constexpr std::string_view kSourcesContainerName = "AudioSourcesContainer";

    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Audio
