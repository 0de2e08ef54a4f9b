/*
 * Runs sources through a test app's audio system and measures what reaches the master output.
 * Constant-valued clips make group gains readable from a single sample, while a sine and its
 * spectrum show the pitch shift. Parameters are set first and a frame is run next, because the
 * output read back is what has already been rendered.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;

// One second of a single repeated value, mono. Looped, it gives a level that does not depend on
// when it is sampled.
std::shared_ptr<AudioClip> Constant(float value) {
    return AudioClip::FromSamples("dc", std::vector<float>(kRate, value), 1, kRate);
}

class AudioMixerTest : public ::testing::Test {
protected:
    // playOnAwake is off so that playback starts from the explicit Play call.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, AudioMixerGroup* group, bool loop = true) {
        auto* s = GameObject::Create("source")->AddComponent<AudioSource>(AudioSourceSettings{
            .clip = std::move(clip), .loop = loop, .playOnAwake = false, .outputAudioMixerGroup = group});
        s->Play();
        return s;
    }
    float MasterOutput() {
        float v = 0;
        audio.GetOutputData(&v, 1, 0);
        return v;
    }
    // Root mean square of the latest output on channel 0; a full-scale sine would give about 0.707
    // and silence 0.
    float MasterRms(int count) {
        std::vector<float> out(static_cast<std::size_t>(count));
        audio.GetOutputData(out.data(), count, 0);
        double sum = 0;
        for (float v : out) sum += static_cast<double>(v) * v;
        return static_cast<float>(std::sqrt(sum / count));
    }

    // Declared first because the two references below are obtained from its app while the fixture
    // is being constructed.
    engine::testing::TestApp t;
    AudioSystem& audio = AudioSystem::Of(t.app());
    AudioMixer& mixer = audio.Mixer();
};

TEST_F(AudioMixerTest, TwoSourcesSumThroughGroupVolumesInDecibels) {
    Source(Constant(0.25f), mixer.FindGroup("Music"));
    Source(Constant(0.5f), mixer.FindGroup("Sfx"));
    struct Case {
        float musicDb, sfxDb, master;
    };
    const float minus6 = std::pow(10.0f, -6.0f / 20.0f);  // 0.501: half amplitude
    // With music at -6 dB the master is 0.25 * 0.501 + 0.5, about 0.625. The last row boosts
    // instead: 0.25 / 0.501 is about 0.499.
    const std::vector<Case> cases = {
        {0, 0, 0.75f},
        {-6, 0, 0.25f * minus6 + 0.5f},
        {-80, 0, 0.5f},
        {0, -80, 0.25f},
        {-80, -80, 0.0f},
        {-200, -6, 0.5f * minus6},  // clamped to the -80 floor
        {6, -80, 0.25f / minus6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.musicDb << " dB, " << c.sfxDb << " dB");
        EXPECT_TRUE(mixer.SetFloat("musicVol", c.musicDb));
        EXPECT_TRUE(mixer.SetFloat("sfxVol", c.sfxDb));
        t.Frame();
        EXPECT_NEAR(MasterOutput(), c.master, 1e-4);
        float db = 1;
        EXPECT_TRUE(mixer.GetFloat("musicVol", db));
        // Reads back the clamped value, not the requested one, which matters for the -200 row.
        EXPECT_FLOAT_EQ(db, std::max(c.musicDb, -80.0f));
    }
}

TEST_F(AudioMixerTest, NestedGroupsMultiplyAndUnroutedSourcesGoToMaster) {
    AudioMixerGroup* ui = mixer.AddGroup("Ui", mixer.FindGroup("Sfx"));
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->GetParent()->GetName(), "Sfx");
    Source(Constant(0.5f), ui);
    Source(Constant(0.125f), nullptr);
    ui->SetVolumeDb(-6);
    mixer.SetFloat("sfxVol", -6);
    mixer.FindGroup("Music")->SetVolumeDb(-80);  // not on either path
    t.Frame();
    const float minus6 = std::pow(10.0f, -6.0f / 20.0f);
    // The nested source is scaled by both groups on its path, 0.5 * 0.501 * 0.501 = 0.126, and the
    // unrouted one adds 0.125 untouched, about 0.251 together.
    EXPECT_NEAR(MasterOutput(), 0.5f * minus6 * minus6 + 0.125f, 1e-4);
    mixer.Master()->SetVolumeDb(-80);
    t.Frame();
    // Exactly zero is required, so -80 dB has to mean silence and not a gain of 0.0001.
    EXPECT_EQ(MasterOutput(), 0.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAndForeignGroupsAreRefused) {
    Log::Capture log;
    float value = 42;
    EXPECT_FALSE(mixer.SetFloat("nope", 0));
    EXPECT_FALSE(mixer.GetFloat("nope", value));
    // A failed lookup must leave the caller's variable alone.
    EXPECT_EQ(value, 42);
    EXPECT_EQ(mixer.AddGroup("Music"), nullptr);  // taken
    // A second mixer with its own mutex supplies groups that are real but belong elsewhere.
    std::mutex otherMutex;
    AudioMixer other(otherMutex, kRate);
    EXPECT_EQ(mixer.AddGroup("Stray", other.Master()), nullptr);
    EXPECT_FALSE(mixer.ExposeParameter("strayVol", other.Master(), MixerParameter::Volume));
    auto* s = Source(Constant(0.5f), other.FindGroup("Music"));
    EXPECT_EQ(s->GetOutputAudioMixerGroup(), nullptr);  // fell back to Master
    // The warning is from SetFloat; GetFloat fails silently. The four errors are the taken name,
    // the foreign parent, the foreign exposed group and the source's foreign output group.
    EXPECT_EQ(log.Count("warning"), 1);
    EXPECT_EQ(log.Count("error"), 4);
}

TEST_F(AudioMixerTest, PitchShiftMovesTheSineButKeepsTheDuration) {
    struct Case {
        float ratio;
        int peakBin;  // of 1024 bins; the 1500 Hz source sits at bin 64
    };
    AudioMixerGroup* voice = mixer.AddGroup("Voice");
    ASSERT_TRUE(mixer.ExposeParameter("Pitch", voice, MixerParameter::PitchShift));
    // Bin 64 for 1500 Hz makes a bin about 23.4 Hz wide. A ratio of 1.5 moves the tone to 2250 Hz,
    // bin 96, and 0.75 moves it to 1125 Hz, bin 48.
    for (const Case& c : std::vector<Case>{{1.5f, 96}, {0.75f, 48}}) {
        SCOPED_TRACE(c.ratio);
        ASSERT_TRUE(mixer.SetFloat("Pitch", c.ratio));
        auto tone = Synth::Tone("sine", {.frequency = 1500,
                                         .seconds = 1,
                                         .amplitude = 1,
                                         .envelope = {0.005f, 0, 1, 0.005f},
                                         .sampleRate = kRate});
        auto* s = Source(tone, voice, false);
        int audibleFrames = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            t.Frame();
            if (MasterRms(800) > 0.2f) ++audibleFrames;
            // Half a second in, the tone is well past its 5 ms attack and still far from its end,
            // so the spectrum shows a steady sine.
            if (frame == 30) {
                std::vector<float> spectrum(1024);
                audio.GetSpectrumData(spectrum.data(), 1024, 0, FFTWindow::Hanning);
                const int peak =
                    static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
                EXPECT_NEAR(peak, c.peakBin, 1);
                s->GetSpectrumData(spectrum.data(), 1024, 0,
                                   FFTWindow::Hanning);  // before the group's effect
                EXPECT_EQ(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin(), 64);
            }
        }
        EXPECT_FALSE(s->IsPlaying());
        // A playback-rate change would have lasted 60 / ratio frames; the effect only adds its latency.
        EXPECT_GE(audibleFrames, 56);
        // At 60 / ratio a rate change would give 40 or 80 audible frames, both outside 56 to 64,
        // so these bounds tell the two effects apart.
        EXPECT_LE(audibleFrames, 64);
        GameObject::Destroy(s->GetGameObject());
    }
    float ratio = 0;
    EXPECT_TRUE(mixer.GetFloat("Pitch", ratio));
    EXPECT_FLOAT_EQ(ratio, 0.75f);
    // 5 is above the range, so the group must hold the maximum ratio instead.
    mixer.SetFloat("Pitch", 5);
    EXPECT_FLOAT_EQ(voice->GetPitchShift(), AudioMixerGroup::kMaxPitchShift);
}

}  // namespace
}  // namespace engine
