#pragma once
// A component in the home scene: binds the navigator observer, made when the scene's container starts.
// The root navigators and the care-screens navigator must be bound by then.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Navigation {

class NavigatorObserverInstaller final : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Navigation
