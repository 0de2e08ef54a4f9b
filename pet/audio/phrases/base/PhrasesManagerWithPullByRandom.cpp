/*
 * Shuffles the pool at construction and again whenever the index has reached its end, leaving the
 * pick itself to the by-order base.
 */
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandom.h"

#include "foundation/utils/random/RandomTools.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

PhrasesManagerWithPullByRandom::PhrasesManagerWithPullByRandom(std::shared_ptr<QuorbelineInstance> instance,
                                                               Pool pool)
    : PhrasesManagerWithPullByOrder(std::move(instance), std::move(pool)) {
    Utils::Random::RandomTools::Shuffle(sources);
}

bool PhrasesManagerWithPullByRandom::TrySelectPhrase(engine::Ref<engine::AudioSource>& source) {
    // With three phrases the index is 3 after the third pick, so the fourth reshuffles before the
    // base would wrap round.
    if (currentIndex >= static_cast<int>(sources.size())) {
        currentIndex = 0;
        Utils::Random::RandomTools::Shuffle(sources);
    }
    return PhrasesManagerWithPullByOrder::TrySelectPhrase(source);
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
