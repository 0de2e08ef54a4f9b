/*
 * Components on one object find each other in Start and then work frame by frame: the spectrum
 * stores a scaled level and the syncer compares it with the previous one. With no source or no
 * spectrum the level stays 0, which never rises above a positive bias.
 */
#include "minigames/musicdance/Audio/AudioSyncer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::MiniGames::MusicAndDance::Audio {

void AudioSpectrum::Start() {
    _source = GetGameObject()->GetComponent<engine::AudioSource>();
}

void AudioSpectrum::Update() {
    if (!_source) return;
    _source->GetSpectrumData(m_audioSpectrum.data(), kBands, 0, engine::FFTWindow::Hamming);
    _spectrumValue = m_audioSpectrum[0] * 100;
}

void AudioSyncer::Start() {
    _spectrum = GetGameObject()->GetComponent<AudioSpectrum>();
}

void AudioSyncer::OnUpdate() {
    Feed(_spectrum ? _spectrum->SpectrumValue() : 0, engine::Time::DeltaTime());
}

void AudioSyncer::Feed(float value, float deltaTime) {
    m_previousAudioValue = m_audioValue;
    m_audioValue = value;
    if (m_previousAudioValue > bias && m_audioValue <= bias && m_timer > timeStep) OnBeat();
    if (m_previousAudioValue <= bias && m_audioValue > bias && m_timer > timeStep) OnBeat();
    m_timer += deltaTime;
}

void AudioSyncerDance::OnBeat() {
    // The base call sets the timer back to 0; without it the time step would stop holding back
    // later beats.
    AudioSyncer::OnBeat();
    _onBeat.Invoke();
}

}  // namespace Game::MiniGames::MusicAndDance::Audio
