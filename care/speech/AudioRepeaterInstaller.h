#pragma once
// Talking to the pet in a scene, unless the remote "isAudioRepeaterWork" is off: the microphone's source
// (played into a silent group: analysed, never heard) and the recording source (played into the "Speech"
// group, pitch-shifted by its PitchInstaller), the controller, the analyser and the machine. The scene
// must bind the navigator observer, and may bind the screens the machine asks (ISpeechScreens); without
// them it binds the game's. Sources given to the constructor are used as they are.
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Care::Speech {

class AudioRepeaterInstaller final : public engine::Component, public engine::Installer {
public:
    static constexpr std::string_view kEnabledKey = "isAudioRepeaterWork";
    static constexpr std::string_view kMicrophoneGroup = "Microphone";
    static constexpr std::string_view kSpeechGroup = "Speech";
    static constexpr std::string_view kSpeechParentGroup = "Sfx";

    AudioRepeaterInstaller() = default;
    AudioRepeaterInstaller(engine::Ref<engine::AudioSource> audioMicrophone, engine::Ref<engine::AudioSource> audioRecording)
        : _audioMicrophone(std::move(audioMicrophone)), _audioRecording(std::move(audioRecording)) {}

    void Inject(engine::Injector& in) override;
    void InstallBindings(engine::Container& container) override;

private:
    void MakeSources(engine::Container& container);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    engine::Ref<engine::AudioSource> _audioMicrophone;
    engine::Ref<engine::AudioSource> _audioRecording;
    bool _isInstallVoice = true;
};

}  // namespace Game::Care::Speech
