/*
 * Wires one pet into a container so that the instance gets its view through the provider rather
 * than directly.
 */
#include "pet/instance/QuorbelineInstaller.h"

#include "engine/di/DiError.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/view/providers/QuorbelineViewByInstanceProvider.h"

namespace Game::Quorbeline {

void QuorbelineInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is declared or bound, so a failed install leaves the container as it
    // was.
    if (!_instance) throw engine::DiError("QuorbelineInstaller: no pet view to bind");
    container.DeclareSignal<Signals::Generic::QuorbelineInstanceReady>().OptionalSubscriber();
    container.DeclareSignal<Signals::Generic::PropertyLevelRequireSignal>().OptionalSubscriber();
    // The light is optional: with a null one, as in PetTestRig, no Light binding is made here.
    if (_environmentLight) container.Bind<engine::Light>().FromWeak(_environmentLight.Weak());
    container.Bind<View::Providers::IQuorbelineViewProvider>()
        .To<View::Providers::QuorbelineViewByInstanceProvider>()
        .AsSingle()
        .NonLazy();
    container.Bind<View::QuorbelineView>()
        .FromWeak(_instance.Weak())
        .WhenInjectedInto<View::Providers::QuorbelineViewByInstanceProvider>();
    // One object stands behind all four types, so the instance that others resolve is the one
    // being initialised, ticked and disposed.
    container.Bind<QuorbelineInstance, engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .To<QuorbelineInstance>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quorbeline
