/*
 * Builds the audio sources for talking to the pet and binds them with the objects that use them.
 * InstallBindings needs the remote config that Inject resolves, and it can stop at two gates
 * before anything is created or bound. Past them MakeSources fills in whichever source is missing,
 * and then come the bindings for the sources, screens, controller, analyser and state machine.
 */
#include "care/speech/AudioRepeaterInstaller.h"

#include <string>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/MicrophoneController.h"
#include "care/speech/PitchInstaller.h"
#include "care/speech/RecordingState.h"
#include "care/speech/SpeechScreens.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/navigation/observer/NavigatorObserver.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {
namespace {

// Looks the group up before adding it, so a later scene load reuses the one already in the mixer
// instead of adding a second with the same name.
engine::AudioMixerGroup* Group(std::string_view name, std::string_view parentName) {
    auto& mixer = engine::AudioSystem::Current().Mixer();
    if (auto* group = mixer.FindGroup(name)) return group;
    return mixer.AddGroup(std::string(name), mixer.FindGroup(parentName));
}

}  // namespace

void AudioRepeaterInstaller::Inject(engine::Injector& in) { in.Resolve(_remoteConfigService); }

void AudioRepeaterInstaller::MakeSources(engine::Container& container) {
    // Without a game object of its own the installer creates the sources with no parent.
    auto* parent = GetGameObject() ? GetGameObject()->GetTransform() : nullptr;
    if (!_audioMicrophone) {
        // Analysed, never heard: the source's own mute would silence the read-back too.
        auto* silent = Group(kMicrophoneGroup, "Master");
        if (silent) silent->SetVolumeDb(engine::AudioMixerGroup::kMinVolumeDb);
        _audioMicrophone = engine::GameObject::Create("MicrophoneSource", parent)
                               ->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
                                   .playOnAwake = false, .outputAudioMixerGroup = silent});
    }
    // Each source is checked separately, so one may be supplied and the other created. A supplied
    // recording source gets no PitchInstaller here.
    if (!_audioRecording) {
        auto* go = engine::GameObject::Create("RecordingSource", parent);
        _audioRecording = go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
            .playOnAwake = false, .outputAudioMixerGroup = Group(kSpeechGroup, kSpeechParentGroup)});
        // The pitch component is added by hand, so its dependencies are injected explicitly.
        container.InjectInto(*go->AddComponent<PitchInstaller>());
    }
}

void AudioRepeaterInstaller::InstallBindings(engine::Container& container) {
    _isInstallVoice = _remoteConfigService->GetValue(kEnabledKey).BoolValue();
    if (!_isInstallVoice) return;
    // Tested before MakeSources, so a scene without the observer is left with no stray source
    // objects.
    if (!container.HasBinding<Navigation::NavigatorObserver>()) {
        engine::Log::Warning("talking to the pet is off: the scene has no navigator observer");
        return;
    }
    MakeSources(container);
    // Both bindings have the same type, and only the id tells them apart. The container holds the
    // sources weakly, leaving their lifetime to the game objects.
    container.Bind<engine::AudioSource>()
        .FromWeak(_audioMicrophone.Weak())
        .WithId(std::string(MicrophoneController::AUDIOSOURCE_MICROPHONE));
    container.Bind<engine::AudioSource>()
        .FromWeak(_audioRecording.Weak())
        .WithId(std::string(RecordingState::AUDIOSOURCE_RECORDING));
    // A scene that has bound its own screens keeps them.
    if (!container.HasBinding<ISpeechScreens>())
        container.Bind<ISpeechScreens>().FromInstance(std::make_shared<SpeechScreens>());
    // One controller instance serves every listed interface, so the analyser and the machine share
    // the same capture. NonLazy creates it even if nothing asks for it.
    container.Bind<MicrophoneController, IMicrophoneController, engine::ILateTickable, engine::ILateDisposable>()
        .To<MicrophoneController>()
        .AsSingle()
        .NonLazy();
    container.Bind<AudioAnalyzer, engine::IInitializable, engine::ITickable>().To<AudioAnalyzer>().AsSingle().NonLazy();
    container
        .Bind<AudioRepeaterStateMachine, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<AudioRepeaterStateMachine>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Speech
