/*
 * Hands out sound emitters by id and sets the music and effects volumes on the mixer. Inject has
 * to run first, as it supplies the templates, the mixer and the parent transform that the other
 * methods use. GetSource instantiates a template under that parent, ReleaseSource destroys the
 * result, and the two level setters share one path that converts a level to decibels.
 */
#include "foundation/engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ObjectInjection.h"

namespace Services::Audio {

void AudioService::Inject(engine::Injector& in) {
    // Held weakly, since that container keeps this service as its single instance and a shared
    // handle back would keep both alive.
    _container = in.GetContainer().weak_from_this();
    std::shared_ptr<AudioConfig> audioConfig;
    in.Resolve(audioConfig);
    _masterMixer = audioConfig->MasterMixer();
    _audioSources = audioConfig->AudioSources();
    in.Resolve(_sourcesContainer);
}

engine::Ref<engine::AudioSource> AudioService::GetSource(const std::string& sourceType) {
    const auto item = std::find_if(_audioSources.begin(), _audioSources.end(),
                                   [&](const AudioSourceItem& i) { return i.sourceId == sourceType; });
    if (item == _audioSources.end()) {
        engine::Log::Warning("GetSource: no audio source \"{}\" is configured", sourceType);
        return {};
    }
    if (!item->audioSource) return {};  // its clip failed to load, which was logged then
    // Both handles are weak and may have expired, so they are locked afresh on each call.
    const auto container = _container.lock();
    const engine::Ref<engine::Transform> parent(_sourcesContainer.lock());
    if (!container || !parent) {
        engine::Log::Error("GetSource(\"{}\"): the audio sources container is gone", sourceType);
        return {};
    }
    engine::InstantiateOptions options;
    options.parent = parent.Get();
    engine::GameObject* go = engine::InstantiatePrefab(*container, item->audioSource, options);
    if (!go) return {};
    return engine::Ref<engine::AudioSource>(go->GetComponent<engine::AudioSource>());
}

void AudioService::ReleaseSource(const engine::Ref<engine::AudioSource>& source) {
    // An empty handle and one whose object is gone both stop here, so a second release does
    // nothing.
    if (source && source->GetGameObject()) engine::GameObject::Destroy(source->GetGameObject());
}

void AudioService::SetMusicLevel(float level) {
    SetMixerLevel(kMusicVolMixerParam, level);
}

void AudioService::SetSFXLevel(float level) {
    SetMixerLevel(kSFXVolMixerParam, level);
}

void AudioService::SetMixerLevel(std::string_view parameter, float level) {
    if (!_masterMixer) {
        engine::Log::Error("The audio configuration has no master mixer to set \"{}\" on", parameter);
        return;
    }
    _masterMixer->SetFloat(parameter, ToDecibels(level));
}

// Positive infinity also gives -80 dB, where clamping alone would have turned it into 0 dB.
float AudioService::ToDecibels(float level) {
    // std::clamp passes NaN through, and the mixer must never see one.
    if (!std::isfinite(level)) return LOWER_SOUND_LEVEL;
    // Level 0.5 gives -80 + 80 * 0.5 = -40 dB, while 1.5 is first clamped to 1 and gives 0 dB.
    return LOWER_SOUND_LEVEL + (HIGHER_SOUND_LEVEL - LOWER_SOUND_LEVEL) * std::clamp(level, 0.0f, 1.0f);
}

}  // namespace Services::Audio
