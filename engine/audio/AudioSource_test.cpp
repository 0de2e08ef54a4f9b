/*
 * Runs AudioSource inside a test app: each test plays a clip with a known waveform, steps whole
 * frames and compares the playhead, output samples or spectrum with values worked out by hand. The
 * arithmetic assumes 60 frames per second, so one frame is 800 samples at 48 kHz. A change to a
 * source reaches its output data only when a later frame is mixed, which is why many checks step a
 * frame first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;
constexpr Envelope kFlat{0, 0, 1, 0};

// A full-scale sine; 1500 Hz sits on a bin centre for every spectrum size at 48 kHz (bin = count / 16).
std::shared_ptr<AudioClip> Sine(float hz = 1500, float seconds = 1, int rate = kRate) {
    return Synth::Tone(
        "sine", {.frequency = hz, .seconds = seconds, .amplitude = 1, .envelope = kFlat, .sampleRate = rate});
}

// With a constant level, every output sample taken inside the clip equals that level times the
// gains, wherever the playhead is. 0.1 s gives 4800 samples, or six frames.
std::shared_ptr<AudioClip> Constant(float value, float seconds) {
    return AudioClip::FromSamples("dc", std::vector<float>(static_cast<std::size_t>(seconds * kRate), value),
                                  1, kRate);
}

// When several bins share the maximum, the lowest one is returned.
int PeakBin(const std::vector<float>& spectrum) {
    return static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The default argument turns play on awake off. Settings passed by a test replace it entirely,
    // so leaving playOnAwake out of them gives the struct's own default, true.
    AudioSource* Source(AudioSourceSettings settings = {.playOnAwake = false}) {
        return GameObject::Create("source")->AddComponent<AudioSource>(settings);
    }
    // A count of 1 reads just the newest sample.
    float LastOutput(AudioSource* s, int channel = 0) {
        float v = 0;
        s->GetOutputData(&v, 1, channel);
        return v;
    }

    engine::testing::TestApp t;
};

TEST_F(AudioSourceTest, PitchIsThePlaybackRate) {
    struct Case {
        float pitch;
        int clipRate;
        int framesToEnd;  // at 60 frames per second, for a 1 s clip
        int peakBin;      // of 1024 bins, where the 1500 Hz sine sits at bin 64
    };
    // The end comes after 60 / pitch frames, and the sine moves to bin 64 * pitch: at pitch 2 it
    // sounds at 3000 Hz, which is bin 128 with bins 23.4375 Hz wide. A clip at 24000 Hz must give
    // the same results as one at 48 kHz, because its own rate is compensated for.
    const std::vector<Case> cases = {{1, kRate, 60, 64},
                                     {2, kRate, 30, 128},
                                     {0.5f, kRate, 120, 32},
                                     {1, 24000, 60, 64},
                                     {2, 24000, 30, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << ", clip at " << c.clipRate << " Hz");
        auto* s = Source({.clip = Sine(1500, 1, c.clipRate), .pitch = c.pitch, .playOnAwake = false});
        s->Play();
        // 15 frames are 12000 output samples, more than the 2048 that a 1024-bin spectrum reads.
        t.Frames(15);
        // 0.25 s of output covers 0.5 s of the clip at pitch 2, since Time() is measured in the
        // clip.
        EXPECT_NEAR(s->Time(), 0.25f * c.pitch, 1e-4);
        std::vector<float> spectrum(1024);
        s->GetSpectrumData(spectrum.data(), 1024, 0, FFTWindow::Hamming);
        EXPECT_EQ(PeakBin(spectrum), c.peakBin);
        // With the 15 frames already run, this stops one frame before the end: 15 + 44 = 59 of 60.
        // The next frame must finish the clip and rewind it.
        t.Frames(c.framesToEnd - 16);
        EXPECT_TRUE(s->IsPlaying());
        t.Frame();
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->Time(), 0.0f);
        GameObject::Destroy(s->GetGameObject());
        t.Frame();
    }
}

TEST_F(AudioSourceTest, SpectrumPeakOfASineLandsOnItsBinAtFullScaleForEveryWindow) {
    auto* s =
        Source({.clip = Sine(), .loop = true, .playOnAwake = false});  // 1500 whole cycles: a seamless loop
    s->Play();
    t.Frames(30);  // more than the 16384 samples of the largest spectrum
    for (FFTWindow w : {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming, FFTWindow::Hanning,
                        FFTWindow::Blackman, FFTWindow::BlackmanHarris}) {
        // The sine's period is 32 samples, so each window of 2 * count samples holds whole
        // periods: 4 for 64 bins, 512 for 8192. Even the rectangular window then has no leakage
        // from a cut period.
        for (int count : {64, 128, 1024, 8192}) {
            SCOPED_TRACE(::testing::Message()
                         << "window " << static_cast<int>(w) << ", " << count << " bins");
            std::vector<float> spectrum(static_cast<std::size_t>(count));
            s->GetSpectrumData(spectrum.data(), count, 0, w);
            // The smallest size puts the sine at bin 4, so the neighbours checked below are bins 1
            // and 14, still inside the spectrum.
            const int bin = count / 16;
            EXPECT_EQ(PeakBin(spectrum), bin);
            EXPECT_NEAR(spectrum[static_cast<std::size_t>(bin)], SpectrumAnalyzer::kFullScaleSinePeak, 0.01f);
            EXPECT_LT(spectrum[static_cast<std::size_t>(bin + 10)], 0.01f);
            EXPECT_LT(spectrum[static_cast<std::size_t>(bin - 3)], 0.05f);
        }
    }
}

TEST_F(AudioSourceTest, SpectrumRejectsSizesThatAreNotPowersOfTwoIn64To8192) {
    auto* s = Source({.clip = Sine(), .loop = true, .playOnAwake = false});
    s->Play();
    t.Frames(5);
    // 32 and 16384 are powers of two outside the range; 100 and 1000 are inside it but not powers
    // of two.
    for (int count : {32, 100, 1000, 16384}) {
        SCOPED_TRACE(count);
        // A new capture for each size keeps the error count at one per request.
        Log::Capture log;
        // Filled with 7 so that the zeros checked below must have been written by the call.
        std::vector<float> spectrum(static_cast<std::size_t>(count), 7.0f);
        s->GetSpectrumData(spectrum.data(), count, 0, FFTWindow::Rectangular);
        EXPECT_TRUE(std::all_of(spectrum.begin(), spectrum.end(), [](float v) { return v == 0.0f; }));
        EXPECT_EQ(log.Count("error"), 1);
        EXPECT_TRUE(log.Contains("power of two")) << log.All();
    }
}

TEST_F(AudioSourceTest, OutputDataIsTheLatestSamplesOldestFirst) {
    std::vector<float> ramp(kRate);
    for (int i = 0; i < kRate; ++i) ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) / kRate;
    auto* s = Source(
        {.clip = AudioClip::FromSamples("ramp", ramp, 1, kRate), .volume = 0.5f, .playOnAwake = false});
    s->Play();
    t.Frames(2);  // 1600 samples played
    // Asking for 2000 samples when 1600 were played leaves 400 of silence in front, so ramp sample
    // k lands at index 400 + k. The -1 fill shows that the silence is really written.
    std::vector<float> out(2000, -1.0f);
    s->GetOutputData(out.data(), 2000, 0);
    EXPECT_EQ(out[0], 0.0f);  // before the source played
    EXPECT_EQ(out[399], 0.0f);
    for (int k : {0, 1, 800, 1599})
        EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(400 + k)], 0.5f * k / kRate) << k;
    std::vector<float> right(2000);
    s->GetOutputData(right.data(), 2000, 1);
    EXPECT_EQ(right, out);  // a mono clip plays on both channels

    Log::Capture log;
    // Channel 2 is just past the last valid channel, 1, so the value must be cleared and one error
    // logged.
    float bad = 5;
    s->GetOutputData(&bad, 1, 2);
    EXPECT_EQ(bad, 0.0f);
    EXPECT_EQ(log.Count("error"), 1);
}

TEST_F(AudioSourceTest, StereoClipsKeepTheirChannels) {
    std::vector<float> lr;
    // 1000 stereo frames outlast the 800 mixed in one app frame, so the newest sample still comes
    // from the clip.
    for (int i = 0; i < 1000; ++i) lr.insert(lr.end(), {0.25f, -0.5f});
    auto* s = Source({.clip = AudioClip::FromSamples("lr", lr, 2, kRate), .playOnAwake = false});
    s->Play();
    t.Frame();
    EXPECT_FLOAT_EQ(LastOutput(s, 0), 0.25f);
    EXPECT_FLOAT_EQ(LastOutput(s, 1), -0.5f);
}

TEST_F(AudioSourceTest, LoopWrapsAndStopsAtThePassEndOnceLoopIsCleared) {
    auto* s = Source({.clip = Constant(0.5f, 0.1f), .loop = true, .playOnAwake = false});
    s->Play();
    t.Frames(15);  // 0.25 s
    EXPECT_TRUE(s->IsPlaying());
    // 0.25 s is two full passes of the 0.1 s clip plus 0.05 s of the third.
    EXPECT_NEAR(s->Time(), 0.05f, 1e-4);
    // Clearing loop does not cut the current pass short; the source stops where that pass ends, at
    // 0.3 s.
    s->SetLoop(false);
    t.Frames(2);  // 0.283 s: still in the third pass
    EXPECT_TRUE(s->IsPlaying());
    t.Frame();  // 0.3 s
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndSilences) {
    auto* s = Source({.clip = Constant(0.5f, 1), .playOnAwake = false});
    s->Play();
    t.Frames(3);
    EXPECT_FLOAT_EQ(LastOutput(s), 0.5f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);
    // Stop changes the state at once, but the newest recorded sample turns silent only after
    // another mix.
    t.Frame();
    EXPECT_EQ(LastOutput(s), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndPlayRestartsOnlyAPlayingSource) {
    auto* s = Source({.clip = Constant(0.5f, 1), .playOnAwake = false});
    s->Play();
    t.Frames(6);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    t.Frames(6);
    // Six frames played before the pause give 0.1 s; the six paused ones add nothing.
    EXPECT_NEAR(s->Time(), 0.1f, 1e-4);
    EXPECT_EQ(LastOutput(s), 0.0f);
    s->UnPause();
    t.Frames(6);
    EXPECT_NEAR(s->Time(), 0.2f, 1e-4);
    s->Pause();
    // The source is still marked as playing but paused, so this Play keeps the position. The next
    // one finds it unpaused and rewinds.
    s->Play();  // resumes
    EXPECT_NEAR(s->Time(), 0.2f, 1e-4);
    s->Play();  // restarts
    EXPECT_EQ(s->Time(), 0.0f);
    s->Stop();
    // A position set while stopped survives Play, so 0.1 s of playback ends at 0.6 s.
    s->SetTime(0.5f);
    s->Play();
    t.Frames(6);
    EXPECT_NEAR(s->Time(), 0.6f, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAtTheirScaleUntilTheyEnd) {
    // No clip is set: one-shots alone must make the source count as playing.
    auto* s = Source({.volume = 0.5f, .playOnAwake = false});
    auto blip = Constant(0.5f, 0.1f);
    s->PlayOneShot(blip, 0.5f);
    s->PlayOneShot(blip, 1.0f);
    EXPECT_TRUE(s->IsPlaying());
    t.Frame();
    // The one-shots add up before the source volume applies: 0.5 * (0.25 + 0.5) = 0.375.
    EXPECT_FLOAT_EQ(LastOutput(s), 0.5f * (0.25f + 0.5f));
    // Five more frames make six, the whole length of the blip.
    t.Frames(5);  // 0.1 s
    EXPECT_FALSE(s->IsPlaying());

    s->SetClip(Constant(0.2f, 1));
    s->Play();
    s->PlayOneShot(blip);
    t.Frame();
    EXPECT_FLOAT_EQ(LastOutput(s), 0.5f * (0.2f + 0.5f));
    s->Stop();  // one-shots too
    t.Frame();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(LastOutput(s), 0.0f);
}

TEST_F(AudioSourceTest, MuteKeepsTimeRunningButSilencesTheOutput) {
    auto* s = Source({.clip = Constant(0.5f, 1), .mute = true, .playOnAwake = false});
    s->Play();
    t.Frames(6);
    EXPECT_NEAR(s->Time(), 0.1f, 1e-4);
    EXPECT_EQ(LastOutput(s), 0.0f);
    // Time has already advanced to 0.1 s, so unmuting continues inside the clip. The new state is
    // heard from the next mixed frame.
    s->SetMute(false);
    t.Frame();
    EXPECT_FLOAT_EQ(LastOutput(s), 0.5f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    auto clip = Constant(0.5f, 1);
    // playOnAwake is left at its default, true, so adding the component to an active object starts
    // it.
    auto* now = Source({.clip = clip});
    EXPECT_TRUE(now->IsPlaying());

    // Created inactive, so the added source is not enabled, and does not play, until SetActive.
    GameObject* inactive = GameObject::Create("later", nullptr, false);
    auto* later = inactive->AddComponent<AudioSource>(AudioSourceSettings{.clip = clip});
    EXPECT_FALSE(later->IsPlaying());
    inactive->SetActive(true);
    EXPECT_TRUE(later->IsPlaying());
    later->SetEnabled(false);
    EXPECT_FALSE(later->IsPlaying());

    auto* quiet = Source({.clip = clip, .playOnAwake = false});
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsCopyATemplate) {
    // The group comes from the mixer of the app under test, so it passes the ownership check in
    // the setter.
    AudioMixerGroup* sfx = AudioSystem::Of(t.app()).Mixer().FindGroup("Sfx");
    // Volume, pitch, loop and group all differ from their defaults, so losing one of them in the
    // copy would fail a check below.
    auto* tpl = Source({.clip = Constant(0.5f, 1),
                        .volume = 0.3f,
                        .pitch = 1.2f,
                        .loop = true,
                        .playOnAwake = false,
                        .outputAudioMixerGroup = sfx});
    auto* copy = Source(tpl->GetSettings());
    EXPECT_EQ(copy->GetClip(), tpl->GetClip());
    EXPECT_FLOAT_EQ(copy->GetVolume(), 0.3f);
    EXPECT_FLOAT_EQ(copy->GetPitch(), 1.2f);
    EXPECT_TRUE(copy->GetLoop());
    EXPECT_EQ(copy->GetOutputAudioMixerGroup(), sfx);
}

TEST_F(AudioSourceTest, BadRequestsAreLoggedAndHarmless) {
    Log::Capture log;
    auto* s = Source();
    s->Play();  // no clip
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(log.Contains("without a clip"));

    s->SetClip(Constant(0.5f, 1));
    s->SetTime(5);
    // The playhead is clamped to the last sample, 47999 / 48000 s, hence the tolerance instead of
    // exactly 1.
    EXPECT_NEAR(s->Time(), 1.0f, 1e-3);
    EXPECT_TRUE(log.Contains("clamped"));
    s->SetVolume(3);
    s->SetPitch(-1);
    EXPECT_EQ(s->GetVolume(), 1.0f);
    EXPECT_EQ(s->GetPitch(), 0.0f);
}

}  // namespace
}  // namespace engine
