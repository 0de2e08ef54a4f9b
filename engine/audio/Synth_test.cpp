/*
 * Checks the generated clips by measurement: an FFT finds the strongest frequency at a chosen
 * place, and RMS levels over short stretches show where drum hits fall. Other tests compare whole
 * sample lists for repeatability and count the errors logged for bad arguments.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<float> Samples(const AudioClip& clip) {
    std::vector<float> s(static_cast<std::size_t>(clip.Samples() * clip.Channels()));
    clip.GetData(s, 0);
    return s;
}

// Returns the strongest bin of the 2048 samples starting at from, which must all exist. At 48 kHz
// a bin is 23.4375 Hz wide.
int PeakBin(const std::vector<float>& samples, std::size_t from) {
    std::vector<float> spectrum(1024);
    SpectrumAnalyzer analyzer;
    analyzer.Analyze(std::span<const float>(samples).subspan(from, 2048), spectrum, FFTWindow::Hanning);
    return static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

float Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

TEST(SynthTest, EveryWaveformHasItsFundamentalOnTheRightBin) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
        SCOPED_TRACE(static_cast<int>(w));
        auto clip =
            Synth::Tone("t", {.waveform = w, .frequency = 1500, .seconds = 0.5f, .sampleRate = 48000});
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Samples(), 24000);
        const auto s = Samples(*clip);
        // Sample 8000 lies past the attack and decay, which end at 2880, and the 2048 samples read
        // end well before the release at 21600, so the level is steady.
        EXPECT_EQ(PeakBin(s, 8000), 64);  // 1500 Hz at 48 kHz over 2048 samples
        EXPECT_EQ(s.front(), 0.0f);       // the attack starts from silence
        // The last sample is one step before the end, where the release leaves 1/2400 of the
        // sustain level: tiny but not exactly zero.
        EXPECT_NEAR(s.back(), 0.0f, 0.01f);
        const float peak =
            *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LE(std::abs(peak), 0.5f + 1e-6f);
    }
}

TEST(SynthTest, ChirpSweepsFromStartToEnd) {
    auto clip = Synth::Chirp("whoop", {.frequency = 500, .seconds = 1, .sampleRate = 48000}, 4000);
    ASSERT_TRUE(clip);
    const auto s = Samples(*clip);
    // The pitch moves during the 2048 samples, hence the tolerance: at their middle it is 500 *
    // 8^(1024 / 48000), about 523 Hz, or bin 22.3.
    EXPECT_NEAR(PeakBin(s, 0), 22, 2);                 // about 520 Hz
    EXPECT_NEAR(PeakBin(s, s.size() - 2048), 166, 4);  // about 3900 Hz
}

TEST(SynthTest, SameArgumentsGiveTheSameSoundAndSeedsDiffer) {
    const NoiseSettings a{.seconds = 0.1f, .seed = 7};
    EXPECT_EQ(Samples(*Synth::Noise("n", a)), Samples(*Synth::Noise("n", a)));
    NoiseSettings b = a;
    b.seed = 8;
    EXPECT_NE(Samples(*Synth::Noise("n", a)), Samples(*Synth::Noise("n", b)));
    EXPECT_EQ(Samples(*Synth::DrumLoop("d", 100)), Samples(*Synth::DrumLoop("d", 100)));
    const auto noise = Samples(*Synth::Noise("n", a));
    EXPECT_TRUE(std::all_of(noise.begin(), noise.end(), [](float v) { return std::abs(v) <= 0.5f; }));
}

TEST(SynthTest, DrumLoopLastsItsBarsAndHitsOnTheSteps) {
    auto clip = Synth::DrumLoop("beat", 120, {.kick = "x...x...x...x...", .hat = "..x...x...x...x."}, 44100);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 2.0f, 1e-4);  // 16 sixteenths at 120 BPM
    const auto s = Samples(*clip);
    // The true step is 5512.5 samples, so the truncated value drifts: step 12 is measured at 66144
    // though its kick starts at 66150. Six samples hardly matter in a window of 441.
    const std::size_t step = 44100 / 8;  // 0.125 s
    const std::size_t window = 441;      // 10 ms
    // Step 0 also has a kick but is left out, since the comparison needs 10 ms before the hit.
    for (std::size_t i : {4u, 8u, 12u}) {
        SCOPED_TRACE(i);
        EXPECT_GT(Rms(s, i * step, window), 5 * Rms(s, i * step - window, window));  // a kick starts here
    }
    for (std::size_t i : {2u, 6u, 10u}) EXPECT_GT(Rms(s, i * step, window), 0.05f) << "hat at step " << i;
    // This point is 0.395 s into the loop: the first kick ended at 0.35 s and the hat of step 2 at
    // 0.31 s, so nothing is sounding.
    EXPECT_LT(Rms(s, 3 * step + 2 * window, window), 0.05f);  // a rest between them
}

TEST(SynthTest, BadArgumentsAreLoggedAndGiveNoClip) {
    // Created before the calls so that it sees their messages. The checks stop at the first
    // failure, so eight bad calls log exactly eight errors.
    Log::Capture log;
    EXPECT_EQ(Synth::Tone("a", {.frequency = 0}), nullptr);
    EXPECT_EQ(Synth::Tone("b", {.frequency = 30000}), nullptr);  // above half of 44.1 kHz
    EXPECT_EQ(Synth::Tone("c", {.seconds = 0}), nullptr);
    EXPECT_EQ(Synth::Tone("d", {.seconds = 61}), nullptr);
    EXPECT_EQ(Synth::Noise("e", {.sampleRate = 1000}), nullptr);
    EXPECT_EQ(Synth::Chirp("f", {}, -5), nullptr);
    EXPECT_EQ(Synth::DrumLoop("g", 0), nullptr);
    EXPECT_EQ(Synth::DrumLoop("h", 120, {.kick = "", .hat = ""}), nullptr);
    EXPECT_EQ(log.Count("error"), 8);
}

}  // namespace
}  // namespace engine
