#pragma once
// Makes the pet's body slimable in a scene: a slimable updater pressing against the body's facing, on
// the body's UpdateableMesh, and the SlimingController, created at once. The body is the given view's,
// or the pet instance's; with neither, nothing is bound and the error is logged.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class SlimableMeshUpdater;

struct SlimingSettings {
    float springForce = 3000;
    float dampingRate = 0.9f;
    float elasticity = 1;
    // Elasticity while any point presses: the body yields to the slime.
    float forceApplyingElasticity = 0.005f;
    float force = 1;
    float forceRadius = 2;
};

class SlimingInstaller final : public engine::Installer {
public:
    explicit SlimingInstaller(engine::Ref<Game::Quorbeline::View::QuorbelineView> directRefView = {},
                              SlimingSettings settings = {})
        : _directRefView(std::move(directRefView)), _settings(settings) {}

    // The pet instance, when one is bound.
    void Inject(engine::Injector& in);
    void InstallBindings(engine::Container& container) override;

    const std::shared_ptr<SlimableMeshUpdater>& Updater() const { return _updater; }

private:
    engine::Ref<Game::Quorbeline::View::QuorbelineView> _directRefView;
    SlimingSettings _settings;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<SlimableMeshUpdater> _updater;
};

}  // namespace Game::Care
