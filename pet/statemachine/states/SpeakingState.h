#pragma once
// Mouths an audio source's playback: the mouth opens with the loudness of what plays, and the pet goes
// back to idle when the clip has played out (game time).
#include <array>
#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

class SpeakingState final : public AbstractState {
public:
    static constexpr int FRAMELEN = 1024;

    SpeakingState(const std::shared_ptr<StateMachine>& stateMachine, engine::Ref<engine::AudioSource> audioSource,
                  float energyPhrase, float openMothCoeff);

    void Enter() override;
    void Update() override;
    void Exit() override;
    std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input) override;

    // The "OpenMouth" weight for a frame of that loudness (dB); 0 for a reference of 0 or not finite.
    static float MouthOpening(float loudnessDb, float energyPhrase, float openMothCoeff);
    // 20 log10 of the samples' root mean square; minus infinity for silence.
    static float LoudnessDb(const float* samples, int count);

private:
    engine::Task<> PlayAndWait();
    void AnimateQuorbeline();

    float _enerhyPhrase;
    engine::Ref<engine::AudioSource> _audioSource;
    float _openMothCoeff;
    std::array<float, FRAMELEN> waveData{};
    engine::CancellationSource _cancellationTokenSource;
};

}  // namespace Game::Quorbeline::StateMachine::States
