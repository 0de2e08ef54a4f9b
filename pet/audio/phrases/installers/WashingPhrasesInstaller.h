/*
 * Has the base installer create the washing manager; the soaping and showering sources it resolves
 * have to be bound elsewhere.
 */
#pragma once
#include "pet/audio/phrases/generic/WashingPhrasesManager.h"
#include "pet/audio/phrases/installers/BasePhrasesPullByProcInstaller.h"

namespace Game::Quorbeline::Audio::Phrases::Installers {

class WashingPhrasesInstaller final : public BasePhrasesPullByProcInstaller<Generic::WashingPhrasesManager> {
public:
    using BasePhrasesPullByProcInstaller::BasePhrasesPullByProcInstaller;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Installers
