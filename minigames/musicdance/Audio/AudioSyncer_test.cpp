/*
 * Checks beat detection at two levels: whole clips played frame by frame through a test app, and
 * bare number sequences fed straight into the threshold rule. The clip tests share a helper that
 * builds a source, spectrum and syncer on one object and collects beat times, which are then
 * compared with the kick times in a JSON sheet beside each track. Other cases expect silence and a
 * mix without kicks to give no beats.
 */
#include "minigames/musicdance/Audio/AudioSyncer.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace Game::MiniGames::MusicAndDance::Audio {
namespace {

constexpr float kBias = 20;
constexpr float kTimeStep = 0.3f;
constexpr float kFrame = 1.0f / 60.0f;

// Kick times are in seconds from the start of the clip, the same unit as the collected beat times.
struct BeatSheet {
    float bpm = 0;
    std::vector<float> kicks;
};

// A file that can't be opened or parsed, or a sheet without one of the two keys, throws here and
// so fails the calling test.
BeatSheet LoadSheet(const std::string& track) {
    std::ifstream in(std::string(PET_ASSETS_DIR) + "/audio/" + track + ".beats.json");
    const auto json = nlohmann::json::parse(in);
    return {json.at("bpm").get<float>(), json.at("kicks").get<std::vector<float>>()};
}

class BeatDetectionTest : public ::testing::Test {
protected:
    // Plays the clip for its length and gives the times of the beats heard.
    std::vector<float> Beats(std::shared_ptr<engine::AudioClip> clip, float timeStep = kTimeStep,
                             engine::AudioMixerGroup* group = nullptr, float volume = 1) {
        // Source, spectrum and syncer have to share this object, because the last two look up
        // their partner on their own object in Start.
        auto* go = engine::GameObject::Create("track");
        auto* source = go->AddComponent<engine::AudioSource>(
            engine::AudioSourceSettings{.clip = clip, .volume = volume, .playOnAwake = false});
        if (group) source->SetOutputAudioMixerGroup(group);
        go->AddComponent<AudioSpectrum>();
        auto* syncer = go->AddComponent<AudioSyncerDance>();
        syncer->Setup(kBias, timeStep);
        std::vector<float> beats;
        // Declared outside the loop because the listener captures it by reference and reads the
        // current frame number whenever a beat fires.
        int frame = 0;
        syncer->OnBeatEvent().Add([&] { beats.push_back(static_cast<float>(frame) * kFrame); });
        // With playOnAwake off, playback begins here, after the listener is in place, so frame 0
        // lines up with the start of the clip.
        source->Play();
        // The cast drops a part frame at the end of the clip.
        const int frames = static_cast<int>(clip->Length() / kFrame);
        for (frame = 0; frame < frames; ++frame) t.Frame();
        // The listener refers to locals of this function, so the object is destroyed, and one more
        // frame run, while they still exist.
        engine::GameObject::Destroy(go);
        t.Frame();
        return beats;
    }

    // One beat per kick, each at most two frames after its onset.
    static void ExpectOnePerKick(const std::vector<float>& beats, const std::vector<float>& kicks) {
        // The sizes must match before the loop, which indexes both lists with the same counter. A
        // failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(beats.size(), kicks.size());
        for (std::size_t i = 0; i < kicks.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "kick at " << kicks[i]);
            // A beat time is a frame number times the frame length, so it can lie slightly before
            // the onset. A kick at 0.5 s accepts beats from about 0.483 s to 0.534 s.
            EXPECT_GE(beats[i], kicks[i] - kFrame);
            EXPECT_LE(beats[i], kicks[i] + 2 * kFrame + 1e-3f);
        }
    }

    static std::shared_ptr<engine::AudioClip> Track(const std::string& name) {
        return engine::AudioClip::LoadWav(std::string(PET_ASSETS_DIR) + "/audio/" + name + ".wav");
    }

    engine::testing::TestApp t;
};

TEST_F(BeatDetectionTest, EachGeneratedTrackGivesOneBeatPerKick) {
    const float bpms[] = {100, 120, 128};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "danceTrack" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        auto clip = Track(name);
        // A track that failed to load stops the test here, before the pointer is used.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_GT(clip->Length(), 18.0f);
        EXPECT_LE(clip->Length(), 30.0f);
        const BeatSheet sheet = LoadSheet(name);
        EXPECT_EQ(sheet.bpm, bpms[i]);
        ExpectOnePerKick(Beats(clip), sheet.kicks);
    }
}

// The group is turned down to -80 dB, yet the same beats are expected: the spectrum has to reflect
// the source's own signal, not what is left after the mixer.
TEST_F(BeatDetectionTest, TheSourceIsReadBeforeItsGroup) {
    auto& mixer = engine::AudioSystem::Of(t.app()).Mixer();
    auto* group = mixer.AddGroup("Dance");
    ASSERT_TRUE(mixer.ExposeParameter("DanceVol", group, engine::MixerParameter::Volume));
    mixer.SetFloat("DanceVol", -80);
    ExpectOnePerKick(Beats(Track("danceTrack2"), kTimeStep, group), LoadSheet("danceTrack2").kicks);
}

TEST_F(BeatDetectionTest, NothingButKicksCrossesTheBias) {
    // The track's other parts without the kick: a quiet bass, chord stabs, hats and a lead.
    using engine::Synth;
    // Four seconds of mono samples at 22050 Hz, room for eight steps of half a second.
    std::vector<float> stem(22050 * 4, 0.0f);
    // Mixes a clip into the stem by adding its samples from the given second on; whatever would
    // run past the end of the stem is dropped.
    auto add = [&](const std::shared_ptr<engine::AudioClip>& clip, float at) {
        std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
        clip->GetData(samples, 0);
        const auto start = static_cast<std::size_t>(at * 22050);
        for (std::size_t i = 0; i < samples.size() && start + i < stem.size(); ++i) stem[start + i] += samples[i];
    };
    // The lead sounds on the step and the bass, chord and hat a quarter of a second later, so the
    // parts that fall together also add up in the level.
    for (int b = 0; b < 8; ++b) {
        const float at = 0.5f * static_cast<float>(b);
        add(Synth::Tone("bass", {.frequency = 130.8f, .seconds = 0.2f, .amplitude = 0.05f, .sampleRate = 22050}), at + 0.25f);
        for (float hz : {523.25f, 659.26f, 783.99f})
            add(Synth::Tone("chord", {.frequency = hz, .seconds = 0.18f, .amplitude = 0.05f, .sampleRate = 22050}), at + 0.25f);
        add(Synth::Tone("lead", {.frequency = 1046.5f, .seconds = 0.22f, .amplitude = 0.09f, .sampleRate = 22050}), at);
        engine::NoiseSettings hat{.seconds = 0.035f, .amplitude = 0.2f, .sampleRate = 22050};
        // A different seed for each step gives the hats different noise.
        hat.seed = static_cast<std::uint32_t>(b + 1);
        add(Synth::Noise("hat", hat), at + 0.25f);
    }
    EXPECT_TRUE(Beats(engine::AudioClip::FromSamples("stem", stem, 1, 22050)).empty());
}

TEST_F(BeatDetectionTest, ASilentSourceGivesNone) {
    // What the pause fade leaves: the track playing at volume 0.
    EXPECT_TRUE(Beats(Track("danceTrack3"), kTimeStep, nullptr, 0).empty());
}

TEST_F(BeatDetectionTest, TheRuleOnAValueSequence) {
    struct Case {
        const char* what;
        std::vector<float> values;
        float timeStep;
        int beats;
    };
    // Values a frame apart; the first frames idle past the time step.
    const std::vector<float> idle(30, 0.0f);
    // Thirty idle frames at 1/60 s bring the timer to about 0.5 s, past the default step of 0.3 s,
    // so the first rise in the tail can count.
    auto after = [&](std::vector<float> tail) {
        std::vector<float> v = idle;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    // The timer restarts at a beat, so a fall five frames after the rise comes at about 0.083 s
    // and is ignored with a step of 0.3 s. Ten frames give about 0.167 s, which exceeds a step of
    // 0.1 s and makes the fall a second beat. Without the idle frames the timer is still 0 at the
    // first rise, so that one is ignored too.
    const std::vector<Case> cases = {
        {"a rise and a fall in consecutive frames", after({50, 0, 0, 0}), kTimeStep, 1},
        {"a rise and a fall within the time step", after({50, 50, 50, 50, 50, 0, 0}), kTimeStep, 1},
        {"a time step shorter than the kick", after({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0, 0}), 0.1f, 2},
        {"two kicks a time step apart", after({50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0}),
         kTimeStep, 2},
        {"a value at the bias is not above it", after({kBias, 0, kBias}), kTimeStep, 0},
        {"a rise before the time step has passed since start", {50, 0}, kTimeStep, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = engine::GameObject::Create("syncer");
        auto* syncer = go->AddComponent<AudioSyncerDance>();
        syncer->Setup(kBias, c.timeStep);
        int beats = 0;
        syncer->OnBeatEvent().Add([&] { ++beats; });
        // Values go straight into the rule and no app frame runs in this loop, so the syncer's own
        // Update adds none in between.
        for (float v : c.values) syncer->Feed(v, kFrame);
        EXPECT_EQ(beats, c.beats);
        engine::GameObject::Destroy(go);
    }
}

}  // namespace
}  // namespace Game::MiniGames::MusicAndDance::Audio
