#pragma once
// Picks the pool's sources one after another, round and round.
#include "pet/audio/phrases/base/PhrasesManagerWithPull.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class PhrasesManagerWithPullByOrder : public PhrasesManagerWithPull {
public:
    PhrasesManagerWithPullByOrder() = default;
    PhrasesManagerWithPullByOrder(std::shared_ptr<QuorbelineInstance> instance, Pool pool)
        : PhrasesManagerWithPull(std::move(instance), std::move(pool)) {}

    int CurrentIndex() const { return currentIndex; }

protected:
    // Fails only for an empty pool, which says nothing (logged once).
    bool TrySelectPhrase(engine::Ref<engine::AudioSource>& source) override;

    int currentIndex = 0;

private:
    bool _emptyPoolLogged = false;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
