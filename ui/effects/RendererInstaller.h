#pragma once
// Publishes one effect component of its scene to whatever the scene injects.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/di/Installer.h"

namespace UI::Effects {

template <class Renderer>
class RendererInstaller : public engine::Component, public engine::Installer {
public:
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    void InstallBindings(engine::Container& container) override {
        if (!_renderer.Get()) throw engine::DiError("a screen effect installer has no renderer");
        container.Bind<Renderer>().FromWeak(_renderer.Weak());
    }

private:
    engine::Ref<Renderer> _renderer;
};

}  // namespace UI::Effects
