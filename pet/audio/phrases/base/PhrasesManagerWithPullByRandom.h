#pragma once
// Plays the pool in a random order to its end, then reshuffles: no phrase repeats within a round.
#include "pet/audio/phrases/base/PhrasesManagerWithPullByOrder.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class PhrasesManagerWithPullByRandom : public PhrasesManagerWithPullByOrder {
public:
    PhrasesManagerWithPullByRandom() = default;
    PhrasesManagerWithPullByRandom(std::shared_ptr<QuorbelineInstance> instance, Pool pool);

protected:
    bool TrySelectPhrase(engine::Ref<engine::AudioSource>& source) override;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
