#pragma once
// A phrase when a squeeze of the pet's body is over.
#include "pet/audio/phrases/generic/ReturnToIdlePhrasesManager.h"
#include "pet/statemachine/states/BodyInteractionState.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

class SquishingPhrasesManager final
    : public ReturnToIdlePhrasesManager<StateMachine::States::BodyInteractionState> {
public:
    using ReturnToIdlePhrasesManager::ReturnToIdlePhrasesManager;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
