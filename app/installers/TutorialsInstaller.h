#pragma once
// The first-run tutorials, registered by the screen or scene they teach: the tutorials sit above
// everything they point at, so only the composition root can name both.
#include "engine/di/Installer.h"

class TutorialsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};
