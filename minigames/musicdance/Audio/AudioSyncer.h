#pragma once
// The beat detector on a track: `AudioSpectrum` reads the lowest band of what its source is playing every
// frame, `AudioSyncer` calls a beat on every crossing of `bias` (up or down) at least `timeStep` after the
// last, and `AudioSyncerDance` raises each beat as an event.
#include <array>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace Game::MiniGames::MusicAndDance::Audio {

class AudioSpectrum final : public engine::Component {
public:
    static constexpr int kBands = 128;

    void Start() override;
    void Update() override;

    float SpectrumValue() const { return _spectrumValue; }

private:
    engine::AudioSource* _source = nullptr;
    std::array<float, kBands> m_audioSpectrum{};
    float _spectrumValue = 0;
};

class AudioSyncer : public engine::Component {
public:
    void Setup(float bias, float timeStep) {
        this->bias = bias;
        this->timeStep = timeStep;
    }
    void Start() override;
    void Update() override { OnUpdate(); }

    // One frame of the rule over a value; Update feeds it the spectrum's.
    void Feed(float value, float deltaTime);

protected:
    virtual void OnBeat() { m_timer = 0; }
    virtual void OnUpdate();

    float bias = 20;
    float timeStep = 0.3f;

private:
    float m_previousAudioValue = 0;
    float m_audioValue = 0;
    float m_timer = 0;
    AudioSpectrum* _spectrum = nullptr;
};

class AudioSyncerDance final : public AudioSyncer {
public:
    engine::Callbacks<>& OnBeatEvent() { return _onBeat; }

protected:
    void OnBeat() override;

private:
    engine::Callbacks<> _onBeat;
};

}  // namespace Game::MiniGames::MusicAndDance::Audio
