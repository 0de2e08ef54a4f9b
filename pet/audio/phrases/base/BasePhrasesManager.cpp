/*
 * Turns a chosen audio source into a speaking input for the pet's state machine. With no pet or no
 * machine yet it logs a warning and drops the phrase, without keeping it for later.
 */
#include "pet/audio/phrases/base/BasePhrasesManager.h"

#include "engine/core/Log.h"
#include "pet/statemachine/inputs/SpeakingInput.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

void BasePhrasesManager::PlayPhrase(const engine::Ref<engine::AudioSource>& source) const {
    const auto& machine = instance ? instance->StateMachine() : nullptr;
    if (!machine) {
        engine::Log::Warning("a phrase was asked for before the pet was ready; it is not said");
        return;
    }
    machine->ProcessInput(StateMachine::Inputs::SpeakingInput(source, kEnergyPhrase, kOpenMouthCoeff));
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
