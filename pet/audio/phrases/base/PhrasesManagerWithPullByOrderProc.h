#pragma once
// Round and round the pool, but each attempt first has to win a draw of the manager's chance.
#include "foundation/utils/random/PseudoRandomProc.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByOrder.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class PhrasesManagerWithPullByOrderProc : public PhrasesManagerWithPullByOrder {
public:
    PhrasesManagerWithPullByOrderProc() = default;
    PhrasesManagerWithPullByOrderProc(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool)
        : PhrasesManagerWithPullByOrder(std::move(instance), std::move(pool)), randomProc(chance) {}

protected:
    bool TrySelectPhrase(engine::Ref<engine::AudioSource>& source) override;

    Utils::Random::PseudoRandomProc randomProc{0};
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
