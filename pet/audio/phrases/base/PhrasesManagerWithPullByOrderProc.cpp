/*
 * Tests the chance before the base picks, so a lost draw leaves both the index and the source
 * untouched.
 */
#include "pet/audio/phrases/base/PhrasesManagerWithPullByOrderProc.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

bool PhrasesManagerWithPullByOrderProc::TrySelectPhrase(engine::Ref<engine::AudioSource>& source) {
    if (!randomProc.Proc()) return false;
    return PhrasesManagerWithPullByOrder::TrySelectPhrase(source);
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
