#pragma once
// Random rounds through the pool, each attempt first winning a draw of the manager's chance; a lost draw
// leaves the round where it was.
#include "engine/di/Injector.h"
#include "foundation/utils/random/PseudoRandomProc.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandom.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

class PhrasesManagerWithPullByRandomProc : public PhrasesManagerWithPullByRandom {
public:
    PhrasesManagerWithPullByRandomProc() = default;
    PhrasesManagerWithPullByRandomProc(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool)
        : PhrasesManagerWithPullByRandom(std::move(instance), std::move(pool)), randomProc(chance) {}

protected:
    // For the managers the container makes: the chance and the pool their installer bound for them, and
    // the pet.
    void InjectPool(engine::Injector& in);

    bool TrySelectPhrase(engine::Ref<engine::AudioSource>& source) override;

    Utils::Random::PseudoRandomProc randomProc{0};
};

}  // namespace Game::Quorbeline::Audio::Phrases::Base
