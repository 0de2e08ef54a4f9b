#pragma once
// A phrase when the pet has finished eating.
#include "pet/audio/phrases/generic/ReturnToIdlePhrasesManager.h"
#include "pet/statemachine/states/EatingState.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

class FeedingPhrasesManager final : public ReturnToIdlePhrasesManager<StateMachine::States::EatingState> {
public:
    using ReturnToIdlePhrasesManager::ReturnToIdlePhrasesManager;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
