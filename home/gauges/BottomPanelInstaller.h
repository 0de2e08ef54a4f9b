#pragma once
// On the bottom panel's object: binds that panel for the scene's screens.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

class BottomPanelInstaller final : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
