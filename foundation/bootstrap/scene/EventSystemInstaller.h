#pragma once
// A scene installer on the scene's input event system's object: binds that event system for the scene's
// objects.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Bootstrap {

class EventSystemInstaller final : public engine::Component, public engine::Installer {
public:
    // Throws engine::DiError when its object has no event system.
    void InstallBindings(engine::Container& container) override;

    // A scene's own event system: a new "EventSystem" object carrying it and this installer, installed.
    static void CreateIn(engine::Container& scene);
};

}  // namespace Services::Bootstrap
