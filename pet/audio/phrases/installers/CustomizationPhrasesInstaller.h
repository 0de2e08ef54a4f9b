/*
 * Gives the base installer its manager type and inherits its constructor, so a chance and a list
 * of sources are all it takes.
 */
#pragma once
#include "pet/audio/phrases/generic/CustomizationPhrasesManager.h"
#include "pet/audio/phrases/installers/BasePhrasesPullByProcInstaller.h"

namespace Game::Quorbeline::Audio::Phrases::Installers {

class CustomizationPhrasesInstaller final : public BasePhrasesPullByProcInstaller<Generic::CustomizationPhrasesManager> {
public:
    using BasePhrasesPullByProcInstaller::BasePhrasesPullByProcInstaller;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Installers
