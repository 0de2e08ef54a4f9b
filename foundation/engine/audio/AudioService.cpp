#include "foundation/engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Services::Audio {

engine::AudioSource* AudioService::GetSource(const std::string&) {
    return nullptr;
}

void AudioService::ReleaseSource(engine::AudioSource* source) {
    engine::Ref<engine::AudioSource> alive(source);
    if (alive) engine::GameObject::Destroy(alive->GetGameObject());
}

void AudioService::SetMusicLevel(float level) {
    _musicVolume = ToDecibels(level);
}

void AudioService::SetSFXLevel(float level) {
    _sfxVolume = ToDecibels(level);
}

float AudioService::ToDecibels(float level) {
    return LOWER_SOUND_LEVEL + (HIGHER_SOUND_LEVEL - LOWER_SOUND_LEVEL) * std::clamp(level, 0.0f, 1.0f);
}

}  // namespace Services::Audio
