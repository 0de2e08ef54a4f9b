/*
 * Holds seven clip sources and a background source by position and plays them on request; a
 * missing source is skipped in silence.
 */
#include "minigames/garden/GardenAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace Game::MiniGames::Garden {

void GardenAudioManager::Setup(std::array<engine::AudioSource*, 7> clips, engine::AudioSource* background) {
    for (std::size_t i = 0; i < clips.size(); ++i) _sources[i] = engine::Ref<engine::AudioSource>(clips[i]);
    _background = engine::Ref<engine::AudioSource>(background);
}

void GardenAudioManager::Start() {
    engine::AudioSource* background = _background.Get();
    if (!background) return;
    // The volume goes to zero before Play, so the loop starts silent and the tween climbs from 0
    // to 0.2 over half a second.
    background->SetVolume(0);
    background->Play();
    engine::Tweens::Property(background, &engine::AudioSource::GetVolume, &engine::AudioSource::SetVolume,
                             BackgroundVolume, BackgroundFadeSeconds);
}

engine::AudioSource* GardenAudioManager::Source(GardenAudioClip clip) const {
    const auto index = static_cast<std::size_t>(clip);
    // A value outside 0..6, even a negative one that wraps to a huge index, gives null.
    return index < _sources.size() ? _sources[index].Get() : nullptr;
}

void GardenAudioManager::Play(GardenAudioClip clip) {
    if (engine::AudioSource* source = Source(clip)) source->Play();
}

}  // namespace Game::MiniGames::Garden
