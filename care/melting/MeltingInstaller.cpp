/*
 * Binds the scene's existing components and the three services that work on them. The components
 * are bound through weak references, so the container does not own them, while the services are
 * single instances created without waiting for a request.
 */
#include "care/melting/MeltingInstaller.h"

#include "care/melting/Melter.h"
#include "care/melting/MeltingDataLoader.h"
#include "care/melting/MeltingManager.h"
#include "care/melting/MeltingSoundManager.h"
#include "care/melting/ToolController.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"

namespace Game::Melting {

void MeltingInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Melter>().FromWeak(_melterInstante.Weak());
    container.Bind<ToolController>().FromWeak(_toolController.Weak());
    // The audio source is optional, and only MeltingSoundManager receives this one, so other
    // classes asking for an AudioSource are unaffected.
    if (_audioSource)
        container.Bind<engine::AudioSource>().FromWeak(_audioSource.Weak()).WhenInjectedInto<MeltingSoundManager>();
    container.Bind<MeltingSoundManager, engine::IInitializable, engine::ILateDisposable>()
        .To<MeltingSoundManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<MeltingManager, engine::IInitializable, engine::ILateDisposable>()
        .To<MeltingManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<MeltingDataLoader, engine::ILateDisposable>().To<MeltingDataLoader>().AsSingle().NonLazy();
}

}  // namespace Game::Melting
