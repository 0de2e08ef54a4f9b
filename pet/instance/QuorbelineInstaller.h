#pragma once
// Binds the pet for its scene: declares the pet's two signals, binds the scene light, the view (for its
// provider only) and the instance, created at once.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/render/Light.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline {

class QuorbelineInstaller final : public engine::Installer {
public:
    QuorbelineInstaller(engine::Ref<View::QuorbelineView> instance, engine::Ref<engine::Light> environmentLight)
        : _instance(std::move(instance)), _environmentLight(std::move(environmentLight)) {}

    // Throws engine::DiError without a view.
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<View::QuorbelineView> _instance;
    engine::Ref<engine::Light> _environmentLight;
};

}  // namespace Game::Quorbeline
