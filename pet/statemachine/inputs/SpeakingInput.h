#pragma once
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine::Inputs {

class SpeakingInput final : public AbstractStateMachineInput {
public:
    SpeakingInput(engine::Ref<engine::AudioSource> speakingAudioSource, float energyPhrase, float openMothcoeff)
        : speakingAudioSource(std::move(speakingAudioSource)),
          energyPhrase(energyPhrase),
          openMothcoeff(openMothcoeff) {}

    engine::Ref<engine::AudioSource> speakingAudioSource;  // whose playback the pet mouths
    float energyPhrase;                                    // reference loudness, dB
    float openMothcoeff;                                   // factor on it giving the silence threshold
};

}  // namespace Game::Quorbeline::StateMachine::Inputs
