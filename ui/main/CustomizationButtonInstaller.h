#pragma once
// Binds the shortcut button in the container it is installed into, for the tutorials that point at it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

#include "ui/main/CustomizationButton.h"

class CustomizationButtonInstaller final : public engine::Component, public engine::Installer {
public:
    void SetButton(CustomizationButton* button) { _customizationButton = button; }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<CustomizationButton> _customizationButton;
};
