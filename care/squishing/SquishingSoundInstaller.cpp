/*
 * Supplies the template sources and binds the player and manager that turn squeezing into sound.
 * The templates are either handed in or built in the constructor from the config's clips, so they
 * exist before InstallBindings publishes them under their ids. The player and the manager are
 * single instances created at once, and are also bound as initializable and disposable.
 */
#include "care/squishing/SquishingSoundInstaller.h"

#include <string>

#include "care/squishing/SquishingController.h"
#include "care/squishing/SquishingSoundManager.h"
#include "care/squishing/SquishingSoundPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game::Care {
namespace {

// The source sits on an object of its own under the parent and does not play when created, since
// templates serve as patterns to copy.
engine::Ref<engine::AudioSource> Template(const char* name, engine::Transform* parent,
                                          std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    auto* group = engine::AudioSystem::Current().Mixer().FindGroup(SquishingSoundInstaller::kEffectsGroup);
    auto* go = engine::GameObject::Create(name, parent);
    return engine::Ref<engine::AudioSource>(go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
        .clip = std::move(clip), .volume = volume, .loop = loop, .playOnAwake = false, .outputAudioMixerGroup = group}));
}

}  // namespace

SquishingSoundInstaller::SquishingSoundInstaller(std::shared_ptr<SquishingSoundConfig> soundConfig)
    : _soundConfig(std::move(soundConfig)) {
    // Without a config no objects are made, and InstallBindings later logs the error.
    if (!_soundConfig) return;
    auto* sounds = engine::GameObject::Create("SquishingSounds")->GetTransform();
    _stretchAudioSource = Template("SquishingStretch", sounds, _soundConfig->stretchClip, _soundConfig->stretchVolume, true);
    _slapAudioSource = Template("SquishingSlap", sounds, _soundConfig->slapClip, _soundConfig->slapVolume, false);
}

void SquishingSoundInstaller::InstallBindings(engine::Container& container) {
    // The controller's binding must already be in the container, so the squishing installer has to
    // run before this one.
    if (!_soundConfig || !container.HasBinding<SquishingController>()) {
        engine::Log::Error("squishing sounds: no config or no squishable body in this scene; squeezing is silent");
        return;
    }
    // A missing template is left unbound; the player resolves both ids optionally and goes without
    // that sound.
    if (_stretchAudioSource)
        container.Bind<engine::AudioSource>().FromWeak(_stretchAudioSource.Weak()).WithId(std::string(StretchSourceId));
    if (_slapAudioSource)
        container.Bind<engine::AudioSource>().FromWeak(_slapAudioSource.Weak()).WithId(std::string(SlapSourceId));
    container.Bind<SquishingSoundConfig>().FromInstance(_soundConfig).WhenInjectedInto<SquishingSoundPlayer>();
    container.Bind<SquishingSoundPlayer, engine::IInitializable, engine::IDisposable>()
        .To<SquishingSoundPlayer>()
        .AsSingle()
        .NonLazy();
    container.Bind<SquishingSoundManager, engine::IInitializable, engine::IDisposable>()
        .To<SquishingSoundManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care
