/*
 * Reads the pitch and finds the mixer group in Inject, then applies the one to the other in Start.
 * Inject has to come first: without it both pointers are null and Start does nothing.
 */
#include "care/speech/PitchInstaller.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {

void PitchInstaller::Inject(engine::Injector& in) {
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfigService;
    in.Resolve(remoteConfigService);
    _pitchParam = static_cast<float>(remoteConfigService->GetValue(kPitchKey).DoubleValue());
    auto* source = GetGameObject()->GetComponent<engine::AudioSource>();
    // A missing source and a source without a group end the same way, with a warning and no pitch
    // shift.
    _group = source ? source->GetOutputAudioMixerGroup() : nullptr;
    _audioMixer = _group ? &engine::AudioSystem::Current().Mixer() : nullptr;
    if (!_group) engine::Log::Warning("PitchInstaller on \"{}\": no mixer group to shift", GetGameObject()->GetName());
}

void PitchInstaller::Start() {
    if (!_audioMixer || !_group) return;
    // The value is set only once the parameter is exposed, because SetFloat addresses it by that
    // name.
    if (_audioMixer->ExposeParameter(std::string(kPitchParameter), _group, engine::MixerParameter::PitchShift))
        _audioMixer->SetFloat(kPitchParameter, _pitchParam);
}

}  // namespace Game::Care::Speech
