#pragma once
// On the context switch panel's object: binds that panel for the scene's screens.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

class ContextSwitchPanelInstaller final : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};
