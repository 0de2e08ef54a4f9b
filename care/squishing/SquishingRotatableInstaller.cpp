/*
 * Replaces the plain pinner with the rotatable one, inside the sequence inherited from
 * SquishingInstaller. By the time BindPinner runs, AttachUpdater has filled in both updater and
 * body, which are bound here for that pinner alone.
 */
#include "care/squishing/SquishingRotatableInstaller.h"

#include "care/mesh/SquishableMeshUpdater.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Transform.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Care {

void SquishingRotatableInstaller::BindPinner(engine::Container& container) {
    using Pinner = VerticesPinnerRotatable;
    container.Bind<SquishableMeshUpdater>().FromInstance(updater).WhenInjectedInto<Pinner>();
    // The container gets a shared copy of the settings, so the pinner does not depend on this
    // installer's lifetime.
    container.Bind<RotatorSettings>().FromInstance(std::make_shared<RotatorSettings>(_rotationSettings)).WhenInjectedInto<Pinner>();
    container.Bind<RotationColliders>()
        .FromInstance(std::make_shared<RotationColliders>(_rotationColliders))
        .WhenInjectedInto<Pinner>();
    container.Bind<UpdateableMesh>()
        .FromWeak(body.Weak())
        .WhenInjectedInto<Pinner>();
    // An absent camera or rotation transform is left unbound rather than bound as null.
    if (_camera) container.Bind<engine::Camera>().FromWeak(_camera.Weak()).WhenInjectedInto<Pinner>();
    if (_rotationTransform)
        container.Bind<engine::Transform>()
            .FromWeak(_rotationTransform.Weak())
            .WithId(Pinner::kRotationTransformId)
            .WhenInjectedInto<Pinner>();
    container
        .Bind<Pinner, IVerticesPinner, engine::IInitializable, engine::ILateTickable, engine::IDisposable>()
        .To<Pinner>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care
