/*
 * Joins the subclass's choice to the base's hand-over to the pet; a failed selection sends
 * nothing.
 */
#include "pet/audio/phrases/base/PhrasesManagerWithPull.h"

namespace Game::Quorbeline::Audio::Phrases::Base {

void PhrasesManagerWithPull::PlayPhrase() {
    engine::Ref<engine::AudioSource> source;
    if (TrySelectPhrase(source)) PlayPhrase(source);
}

}  // namespace Game::Quorbeline::Audio::Phrases::Base
