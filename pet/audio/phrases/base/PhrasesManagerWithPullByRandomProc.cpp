/*
 * Puts a draw of the chance before the random round, and builds the manager's base state from what
 * the container resolves.
 */
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandomProc.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

// A manager built from the resolved values is assigned over the default one, so the constructor's
// shuffle applies here too.
void PhrasesManagerWithPullByRandomProc::InjectPool(engine::Injector& in) {
    float chance = 0;
    Pool pool;
    std::shared_ptr<QuorbelineInstance> pet;
    in.Resolve(chance);
    in.Resolve(pool);
    in.Resolve(pet);
    *this = PhrasesManagerWithPullByRandomProc(chance, std::move(pet), std::move(pool));
}

bool PhrasesManagerWithPullByRandomProc::TrySelectPhrase(engine::Ref<engine::AudioSource>& source) {
    if (!randomProc.Proc()) return false;
    return PhrasesManagerWithPullByRandom::TrySelectPhrase(source);
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
