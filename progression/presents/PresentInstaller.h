#pragma once
// The side present on a canvas of its own over the root screens, and its presenter. Create it before the
// project's bindings are installed; its view is injected with the rest of the root interface.
#include "engine/di/Installer.h"
#include "engine/core/Component.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace Game::Services::Presents {

class PresentInstaller final : public engine::Component, public engine::Installer {
public:
    // The canvas (inactive view inside) under parent, at this sorting order.
    static PresentInstaller* CreateSidePresent(int sortingOrder, engine::Transform* parent = nullptr);
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Presents
