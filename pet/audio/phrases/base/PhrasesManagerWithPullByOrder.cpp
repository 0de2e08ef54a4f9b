/*
 * Hands out the pool's sources by a running index that wraps at the pool's size.
 */
#include "pet/audio/phrases/base/PhrasesManagerWithPullByOrder.h"

#include "engine/core/Log.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

bool PhrasesManagerWithPullByOrder::TrySelectPhrase(engine::Ref<engine::AudioSource>& source) {
    if (sources.empty()) {
        if (!_emptyPoolLogged) engine::Log::Warning("a phrase pool has no phrases; the pet says nothing");
        _emptyPoolLogged = true;
        return false;
    }
    const int size = static_cast<int>(sources.size());
    source = sources[static_cast<std::size_t>(currentIndex % size)];
    // After a pick the index lies between 1 and size: for three phrases it runs 0, 1, 2, 3, 1.
    // Reaching size marks the end of a round.
    currentIndex = currentIndex % size + 1;
    return true;
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
