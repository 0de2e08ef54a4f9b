#pragma once
// Makes the pet's body squishable in a scene: a squishable updater on the body's UpdateableMesh, the
// vertices pinner and the SquishingController, created at once. The body is the given view's, or the
// pet instance's when none is given; with neither, nothing is bound and the error is logged.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class SquishableMeshUpdater;
class UpdateableMesh;

struct SquishingSettings {
    float springForce = 3000;
    float dampingRate = 0.9f;
    float elasticity = 1;
    // Elasticity while any vertex is held: the rest of the body follows the fingers loosely.
    float lockingElasticity = 0.005f;
    float maxBackwardOffset = 0.7f;
};

class SquishingInstaller : public engine::Installer {
public:
    explicit SquishingInstaller(engine::Ref<Game::Quorbeline::View::QuorbelineView> directRefView = {},
                                SquishingSettings settings = {})
        : directRefView(std::move(directRefView)), settings(settings) {}

    // The pet instance, when one is bound.
    void Inject(engine::Injector& in);
    void InstallBindings(engine::Container& container) override;

    const std::shared_ptr<SquishableMeshUpdater>& Updater() const { return updater; }

protected:
    // Steps 1-3 shared with the rotatable installer: the body's updater, attached and bound for its
    // removal. Null (logged) without a body.
    Game::Care::UpdateableMesh* AttachUpdater(engine::Container& container);
    virtual void BindPinner(engine::Container& container);

    engine::Ref<Game::Quorbeline::View::QuorbelineView> directRefView;
    SquishingSettings settings;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    std::shared_ptr<SquishableMeshUpdater> updater;
    engine::Ref<Game::Care::UpdateableMesh> body;
};

}  // namespace Game::Care
