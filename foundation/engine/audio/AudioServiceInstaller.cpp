/*
 * Registers the audio service behind its interface, with a callback that first creates the parent
 * object for emitters and then binds both it and the service.
 */
#include "foundation/engine/audio/AudioServiceInstaller.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/engine/audio/AudioService.h"

namespace Services::Audio {

void AudioServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IAudioService>()
        .FromSubContainerResolve([](engine::Container& sub) {
            engine::GameObject* sources = engine::GameObject::Create(std::string(kSourcesContainerName));
            engine::GameObject::DontDestroyOnLoad(sources);
            // Bound weakly, so the binding does not keep the transform alive; the service has to
            // lock its handle before use.
            sub.Bind<engine::Transform>()
                .FromWeak(engine::Ref<engine::Transform>(sources->GetTransform()).Weak())
                .AsSingle();
            sub.Bind<IAudioService>().To<AudioService>().AsSingle();
        })
        .AsSingle();
}

}  // namespace Services::Audio
