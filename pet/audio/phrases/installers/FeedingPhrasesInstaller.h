/*
 * Names the feeding manager as the type the base installer binds; the chance and the sources pass
 * through the inherited constructor.
 */
#pragma once
#include "pet/audio/phrases/generic/FeedingPhrasesManager.h"
#include "pet/audio/phrases/installers/BasePhrasesPullByProcInstaller.h"

namespace Game::Quorbeline::Audio::Phrases::Installers {

class FeedingPhrasesInstaller final : public BasePhrasesPullByProcInstaller<Generic::FeedingPhrasesManager> {
public:
    using BasePhrasesPullByProcInstaller::BasePhrasesPullByProcInstaller;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Installers
