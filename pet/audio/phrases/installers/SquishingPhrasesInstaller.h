/*
 * Ties the inherited bindings to the squishing manager, so the chance and sources given here reach
 * that manager and no other.
 */
#pragma once
#include "pet/audio/phrases/generic/SquishingPhrasesManager.h"
#include "pet/audio/phrases/installers/BasePhrasesPullByProcInstaller.h"

namespace Game::Quorbeline::Audio::Phrases::Installers {

class SquishingPhrasesInstaller final : public BasePhrasesPullByProcInstaller<Generic::SquishingPhrasesManager> {
public:
    using BasePhrasesPullByProcInstaller::BasePhrasesPullByProcInstaller;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Installers
