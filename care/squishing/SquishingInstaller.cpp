/*
 * Finds the body mesh, hangs a new squishable updater on it, then registers the pinner and
 * controller that work with that updater. InstallBindings drives the sequence: AttachUpdater must
 * succeed first, because BindPinner hands out the updater it stored. BindPinner is virtual, so a
 * derived installer can swap the pinner while keeping the other steps.
 */
#include "care/squishing/SquishingInstaller.h"

#include "care/mesh/SquishableMeshUpdater.h"
#include "care/squishing/MeshUpdaterAttachment.h"
#include "care/squishing/SquishingController.h"
#include "care/squishing/VerticesPinner.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Care {

void SquishingInstaller::Inject(engine::Injector& in) { in.TryResolve(instance); }

UpdateableMesh* SquishingInstaller::AttachUpdater(engine::Container& container) {
    auto* view = directRefView.Get();
    // A view given to the constructor wins; the injected instance is asked only when that
    // reference yields nothing.
    if (!view && instance) view = instance->View();
    auto* mesh = view ? view->UpdateableMesh() : nullptr;
    if (!mesh) {
        engine::Log::Error("Squishing: there is no pet body to squish in this scene");
        return nullptr;
    }
    // VerticesCount sizes the updater below, so the mesh has to be prepared before it is read.
    if (!mesh->Mesh()) mesh->PreInitialize();
    updater = std::make_shared<SquishableMeshUpdater>(mesh->VerticesCount(), settings.maxBackwardOffset,
                                                      settings.lockingElasticity, settings.springForce,
                                                      settings.dampingRate, settings.elasticity);
    mesh->AddMeshUpdater(updater);
    body = engine::Ref<UpdateableMesh>(mesh);
    // The callback captures its own shared pointer, so the updater can still be disposed after
    // this installer is gone.
    container.Bind<engine::IDisposable>()
        .FromInstance(std::make_shared<MeshUpdaterAttachment>(engine::Ref<UpdateableMesh>(mesh), updater,
                                                              [u = updater] { u->Dispose(); }))
        .NonLazy();
    return mesh;
}

void SquishingInstaller::BindPinner(engine::Container& container) {
    container.Bind<SquishableMeshUpdater>().FromInstance(updater).WhenInjectedInto<VerticesPinner>();
    container.Bind<VerticesPinner, IVerticesPinner>().To<VerticesPinner>().AsSingle().NonLazy();
}

void SquishingInstaller::InstallBindings(engine::Container& container) {
    if (!AttachUpdater(container)) return;
    BindPinner(container);
    container.Bind<SquishingController>().AsSingle().NonLazy();
}

}  // namespace Game::Care
