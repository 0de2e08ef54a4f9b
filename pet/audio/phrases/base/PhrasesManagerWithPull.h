#pragma once
// A phrase manager with a pool of sources to pick from; how it picks is up to the subclass.
#include <memory>
#include <vector>

#include "pet/audio/phrases/base/BasePhrasesManager.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class PhrasesManagerWithPull : public BasePhrasesManager {
public:
    using Pool = std::vector<engine::Ref<engine::AudioSource>>;

    PhrasesManagerWithPull() = default;
    PhrasesManagerWithPull(std::shared_ptr<QuorbelineInstance> instance, Pool pool)
        : BasePhrasesManager(std::move(instance)), sources(std::move(pool)) {}

    using BasePhrasesManager::PlayPhrase;
    // Says what TrySelectPhrase picks, if anything.
    void PlayPhrase();

    const Pool& Sources() const { return sources; }

protected:
    virtual bool TrySelectPhrase(engine::Ref<engine::AudioSource>& source) = 0;

    Pool sources;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
