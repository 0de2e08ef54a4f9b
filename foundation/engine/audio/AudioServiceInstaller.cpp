#include "foundation/engine/audio/AudioServiceInstaller.h"

#include "foundation/engine/audio/AudioService.h"

namespace Services::Audio {

void AudioServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IAudioService>()
        .FromSubContainerResolve(
            [](engine::Container& sub) { sub.Bind<IAudioService>().To<AudioService>().AsSingle(); })
        .AsSingle();
}

}  // namespace Services::Audio
