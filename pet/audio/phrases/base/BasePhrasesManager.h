#pragma once
// The root of the phrase managers: a phrase is never played here, it is handed to the pet, which mouths
// it in its speaking state, so it is only heard when the pet is free to speak.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class BasePhrasesManager {
public:
    // The loudness the pet's mouth is measured against, and its sensitivity.
    static constexpr float kEnergyPhrase = -40.0f;
    static constexpr float kOpenMouthCoeff = 1.2f;

    BasePhrasesManager() = default;
    explicit BasePhrasesManager(std::shared_ptr<QuorbelineInstance> instance) : instance(std::move(instance)) {}
    BasePhrasesManager(const BasePhrasesManager&) = default;
    BasePhrasesManager& operator=(const BasePhrasesManager&) = default;
    virtual ~BasePhrasesManager() = default;

    void PlayPhrase(const engine::Ref<engine::AudioSource>& source) const;

protected:
    std::shared_ptr<QuorbelineInstance> instance;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
