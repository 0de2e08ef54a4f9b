/*
 * Checks the mouth against sounds of known loudness. The first test goes the whole way, from a
 * playing source through the state machine to the animator's OpenMouth value; the second calls the
 * static formulas directly with values that cannot be scaled.
 */
#include "pet/statemachine/states/SpeakingState.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/statemachine/inputs/SpeakingInput.h"

namespace Game::Quorbeline::StateMachine::States {
namespace {

constexpr int kRate = 48000;

// A sine whose root mean square is the given level.
std::shared_ptr<engine::AudioClip> Tone(float db, float seconds = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    // A sine's root mean square is its amplitude divided by the square root of 2, hence the
    // factor. For -20 dB the level is 0.1 and the amplitude about 0.141.
    const float amplitude = std::sqrt(2.0f) * std::pow(10.0f, db / 20);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * 3.14159265f * 480 * static_cast<float>(i) / kRate);
    return engine::AudioClip::FromSamples("tone", std::move(samples), 1, kRate);
}

// With the voice phrases' reference (-40 dB, factor 1.2) the mouth is shut below -40 dB and opens
// linearly up to -20 dB.
TEST(SpeakingStateTest, TheMouthOpensWithTheLoudnessOfWhatPlays) {
    struct Case {
        const char* name;
        float db;  // NaN: silence
        float opening;
    };
    const float silence = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {{"-60 dB", -60, 0},   {"-40 dB", -40, 0}, {"-30 dB", -30, 0.5f},
                                     {"-20 dB", -20, 1},   {"-10 dB", -10, 1}, {"silence", silence, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PetTestRig rig;
        auto* source = engine::GameObject::Create("voice")->AddComponent<engine::AudioSource>(
            engine::AudioSourceSettings{.playOnAwake = false});
        source->SetClip(std::isnan(c.db) ? engine::AudioClip::Create("silence", kRate, 1, kRate) : Tone(c.db));
        rig.Machine().ProcessInput(Inputs::SpeakingInput(source, -40, 1.2f));
        // The state waits one frame before it plays, so several are needed; the one-second clip
        // must still be running when the weight is read.
        rig.Frames(10);
        // Without this check the cases expecting 0 would pass even if nothing had played.
        ASSERT_TRUE(source->IsPlaying());
        // One period is 100 samples, so a frame of 1024 does not hold whole periods and its level
        // strays slightly from the nominal one. The tolerance of 0.03 equals 0.6 dB on this 20 dB
        // scale.
        EXPECT_NEAR(rig.animator->GetFloat("OpenMouth"), c.opening, 0.03f);
    }
}

TEST(SpeakingStateTest, AReferenceThatCannotScaleKeepsTheMouthShut) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float reference : {0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        const float opening = SpeakingState::MouthOpening(-20, reference, 1.2f);
        EXPECT_EQ(opening, 0) << reference;
    }
    // With a usable factor these levels would open the mouth fully, so the 0 comes from the NaN
    // factor alone.
    EXPECT_EQ(SpeakingState::MouthOpening(-20, -40, std::numeric_limits<float>::quiet_NaN()), 0);
    // The null pointer is never read, because a count of 0 returns first.
    EXPECT_EQ(SpeakingState::LoudnessDb(nullptr, 0), -inf);
}

}  // namespace
}  // namespace Game::Quorbeline::StateMachine::States
