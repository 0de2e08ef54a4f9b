/*
 * Finds the body mesh, hangs a slimable updater on it and binds the controller that drives that
 * updater. Inject has to run before InstallBindings for the pet instance to serve as a fallback.
 */
#include "care/sliming/SlimingInstaller.h"

#include "care/mesh/SlimableMeshUpdater.h"
#include "care/sliming/SlimingController.h"
#include "care/squishing/MeshUpdaterAttachment.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Care {

// Optional: without a bound instance the pointer stays null and only the given view counts.
void SlimingInstaller::Inject(engine::Injector& in) { in.TryResolve(_instance); }

void SlimingInstaller::InstallBindings(engine::Container& container) {
    auto* view = _directRefView.Get();
    if (!view && _instance) view = _instance->View();
    auto* mesh = view ? view->UpdateableMesh() : nullptr;
    // Leaves before anything is made, so Updater() stays null as well.
    if (!mesh) {
        engine::Log::Error("Sliming: there is no pet body to press in this scene");
        return;
    }
    // The slime presses into the body, against the way it faces.
    _updater = std::make_shared<SlimableMeshUpdater>(-mesh->GetTransform()->Forward(), _settings.force,
                                                     _settings.forceRadius, _settings.forceApplyingElasticity,
                                                     _settings.springForce, _settings.dampingRate,
                                                     _settings.elasticity);
    mesh->AddMeshUpdater(_updater);
    // The callback holds its own share of the updater, so it can still be disposed after the
    // installer is gone.
    container.Bind<engine::IDisposable>()
        .FromInstance(std::make_shared<MeshUpdaterAttachment>(engine::Ref<UpdateableMesh>(mesh), _updater,
                                                              [u = _updater] { u->Dispose(); }))
        .NonLazy();
    // Bound for the controller's injection only, not for the container at large.
    container.Bind<SlimableMeshUpdater>().FromInstance(_updater).WhenInjectedInto<SlimingController>();
    container.Bind<SlimingController>().AsSingle().NonLazy();
}

}  // namespace Game::Care
