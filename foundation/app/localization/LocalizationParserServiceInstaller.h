#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Localization {

// Binds the phrase-override service as itself, made when the container starts.
class LocalizationParserServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Localization
