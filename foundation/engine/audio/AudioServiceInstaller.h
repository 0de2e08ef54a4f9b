#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Audio {

// Binds IAudioService, resolved from a sub-container of its own, made on first use.
class AudioServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Audio
