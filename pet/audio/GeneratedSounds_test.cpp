// The pet's shipped sounds as a player hears them: every phrase is loud enough to open the pet's mouth,
// and every music loop runs from its end into its start without a click.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "pet/audio/PetSoundsConfig.h"
#include "pet/audio/phrases/base/BasePhrasesManager.h"
#include "pet/statemachine/states/SpeakingState.h"

namespace Game::Quorbeline::Audio {
namespace {

std::vector<float> Samples(const engine::AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.Samples()));
    clip.GetData(samples, 0);
    return samples;
}

const PetSoundsConfig& Shipped() {
    static const PetSoundsConfig config = PetSoundsConfig::Load(PET_ASSETS_DIR);
    return config;
}

TEST(GeneratedSoundsTest, EveryPhraseOpensThePetsMouth) {
    const auto& sounds = Shipped();
    int phrases = 0;
    for (const auto* pool : {&sounds.feeding, &sounds.squishing, &sounds.customization, &sounds.washing}) {
        EXPECT_EQ(pool->clips.size(), 3u);
        for (const auto& clip : pool->clips) {
            SCOPED_TRACE(clip->GetName());
            ++phrases;
            const auto samples = Samples(*clip);
            // The window the speaking pet measures, at the clip's rate, scaled as the phrase sources play.
            const int window = std::max(1, StateMachine::States::SpeakingState::FRAMELEN * clip->Frequency() / 48000);
            std::vector<float> frame(static_cast<std::size_t>(window));
            float loudest = -200;
            for (std::size_t at = 0; at + frame.size() <= samples.size(); at += frame.size() / 2) {
                for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = samples[at + i] * sounds.phraseVolume;
                loudest = std::max(loudest, StateMachine::States::SpeakingState::LoudnessDb(frame.data(), window));
            }
            const float opening = StateMachine::States::SpeakingState::MouthOpening(
                loudest, Phrases::Base::BasePhrasesManager::kEnergyPhrase,
                Phrases::Base::BasePhrasesManager::kOpenMouthCoeff);
            EXPECT_GT(opening, 0.8f) << loudest << " dB";
            EXPECT_LT(clip->Length(), 1.5f) << "a short phrase";
            EXPECT_EQ(clip->Channels(), 1);
        }
    }
    EXPECT_EQ(phrases, 12);
    ASSERT_TRUE(sounds.chewing);
    EXPECT_LT(sounds.chewing->Length(), 0.6f) << "a bite ends before the next one";
}

TEST(GeneratedSoundsTest, EveryLoopRunsOnIntoItsStartWithoutAClick) {
    auto loops = Shipped().dayTracks;
    ASSERT_EQ(loops.size(), 3u);
    ASSERT_TRUE(Shipped().sleepTrack);
    loops.push_back(Shipped().sleepTrack);
    for (const auto& clip : loops) {
        SCOPED_TRACE(clip->GetName());
        const auto samples = Samples(*clip);
        ASSERT_GT(samples.size(), 1000u);
        // The seam is one more step of the waveform: no bigger than the steps around it.
        const float seam = std::abs(samples.front() - samples.back());
        float around = 0;
        for (std::size_t i = 1; i < 200; ++i) {
            around = std::max(around, std::abs(samples[i] - samples[i - 1]));
            around = std::max(around, std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1]));
        }
        EXPECT_LE(seam, std::max(around * 1.5f, 1e-3f));
        // Neither end fades to silence, which would be heard as a gap at every repeat.
        float endEnergy = 0;
        for (std::size_t i = samples.size() - 2205; i < samples.size(); ++i) endEnergy += samples[i] * samples[i];
        EXPECT_GT(std::sqrt(endEnergy / 2205), 0.005f);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 1.0f);
    }
}

}  // namespace
}  // namespace Game::Quorbeline::Audio
