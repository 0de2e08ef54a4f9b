/*
 * Wraps the engine's audio source on the same object, so that callers can set and play it without
 * checking whether it exists. The reference is cached on Awake or at first use.
 */
#include "minigames/snake/SnakeAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Game::MiniGames::Snake {

void SnakeAudioSource::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

// Looks again while nothing is cached, which covers calls made before Awake.
engine::AudioSource* SnakeAudioSource::Source() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    return _audioSource.Get();
}

void SnakeAudioSource::SetVolume(float volume) {
    if (engine::AudioSource* s = Source()) s->SetVolume(volume);
}
void SnakeAudioSource::SetLooped(bool looped) {
    if (engine::AudioSource* s = Source()) s->SetLoop(looped);
}
void SnakeAudioSource::Play() {
    // A source without a clip is left alone.
    if (engine::AudioSource* s = Source(); s && s->GetClip()) s->Play();
}
void SnakeAudioSource::Stop() {
    if (engine::AudioSource* s = Source()) s->Stop();
}
float SnakeAudioSource::Volume() const {
    // A const method cannot call Source, so this and IsPlaying see only the cached reference and
    // answer 0 and false before it is filled.
    const engine::AudioSource* s = _audioSource.Get();
    return s ? s->GetVolume() : 0;
}
bool SnakeAudioSource::IsPlaying() const {
    const engine::AudioSource* s = _audioSource.Get();
    return s && s->IsPlaying();
}

}  // namespace Game::MiniGames::Snake
