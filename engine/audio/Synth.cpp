/*
 * Builds mono clips sample by sample: tones and chirps share one oscillator loop, noise comes from
 * a small seeded generator, and drum loops add decaying hits into a circular buffer. Tones, chirps
 * and noise are shaped by the same envelope. Arguments are checked before any buffer is allocated,
 * and a refusal is logged and gives nullptr. The finished samples are moved into the clip.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr float kMaxSeconds = 60.0f;

// xorshift32: the engine's shared random source is seeded per run, and these sounds must not change.
class Noise32 {
public:
    // Xorshift can never leave a state of zero, so a zero seed is replaced by a fixed nonzero one.
    explicit Noise32(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly: 0 gives -1 and the largest value gives just under
        // 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Gives the gain at time t of a sound lasting length seconds. With attack 0.3, release 0.1 and
// length 0.2, k is 0.5, so they become 0.15 and 0.05 and just fill the sound.
float EnvelopeAt(const Envelope& e, float t, float length) {
    float attack = std::max(e.attack, 0.0f), release = std::max(e.release, 0.0f);
    const float decay = std::max(e.decay, 0.0f);
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    if (attack + release > length) {
        const float k = length / (attack + release);
        attack *= k;
        release *= k;
    }
    float level;
    // A zero attack or decay never reaches its division, because the strict comparison before it
    // is false.
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // The release scales whatever level has been reached, so it joins without a jump even if the
    // decay is unfinished. With the default envelope and 0.25 s, t = 0.225 gives 0.8 * 0.5 = 0.4.
    if (release > 0 && t > length - release) level *= std::max(0.0f, (length - t) / release);
    return level;
}

float Wave(Waveform w, double phase) {
    // Only the fraction of the phase counts, so callers can let it grow without wrapping it.
    const double f = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTau * f));
        case Waveform::Square:
            return f < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Runs from -1 at f = 0 through 0 at 0.25 to 1 at 0.5, then back down.
            return static_cast<float>(1.0 - 4.0 * std::abs(f - 0.5));
        case Waveform::Sawtooth:
            return static_cast<float>(2.0 * f - 1.0);
    }
    return 0.0f;
}

bool ValidCommon(const std::string& name, float seconds, int sampleRate) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0 && seconds <= kMaxSeconds) || sampleRate < 8000 || sampleRate > 192000) {
        Log::Error("Synth \"{}\": length {} s must be in (0, {}] and the sample rate {} in 8000..192000",
                   name, seconds, kMaxSeconds, sampleRate);
        return false;
    }
    return true;
}

bool ValidFrequency(const std::string& name, float hz, int sampleRate) {
    // Half the sample rate is itself refused: at 44100 Hz the frequency must stay below 22050. NaN
    // fails here as well.
    if (!(hz > 0 && hz < sampleRate / 2.0f)) {
        Log::Error("Synth \"{}\": frequency {} Hz must be above 0 and below {} Hz", name, hz, sampleRate / 2);
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> Sweep(std::string name, const ToneSettings& t, float endFrequency) {
    if (!ValidCommon(name, t.seconds, t.sampleRate) || !ValidFrequency(name, t.frequency, t.sampleRate) ||
        !ValidFrequency(name, endFrequency, t.sampleRate))
        return nullptr;
    // A very short but valid length can round to 0 frames; it still gets one.
    const int frames = std::max(1, static_cast<int>(std::lround(t.seconds * t.sampleRate)));
    const float amplitude = std::clamp(t.amplitude, 0.0f, 1.0f);
    const double ratio = static_cast<double>(endFrequency) / t.frequency;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / t.sampleRate;
        samples[static_cast<std::size_t>(i)] =
            amplitude * EnvelopeAt(t.envelope, time, t.seconds) * Wave(t.waveform, phase);
        // The frequency moves by equal ratios: from 500 to 4000 Hz the ratio is 8, so halfway it
        // is 500 * sqrt(8), about 1414 Hz. A plain tone has ratio 1. Adding up the phase step by
        // step keeps the wave continuous while the frequency changes.
        const double hz = t.frequency * std::pow(ratio, static_cast<double>(i) / frames);
        phase += hz / t.sampleRate;
    }
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, t.sampleRate);
}

// Adds one hit to what is already in the buffer. The pitch falls from 135 towards 45 Hz, and the
// phase starts at 0 so the hit begins without a click.
void AddKick(std::vector<float>& out, int start, float gain, int rate) {
    const int length = static_cast<int>(0.35f * rate);
    const int total = static_cast<int>(out.size());
    double phase = 0;
    for (int n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double hz = 45.0 + 90.0 * std::exp(-t / 0.03);  // the pitch drop that makes it a thump
        const float s = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / 0.12));
        // The index wraps at the end of the loop: in 88200 samples, a hit starting at 82688
        // continues at index 0 after 5512 samples.
        out[static_cast<std::size_t>((start + n) % total)] += 0.9f * gain * s;
        phase += hz / rate;
    }
}

void AddHat(std::vector<float>& out, int start, float gain, int rate, std::uint32_t seed) {
    const int length = static_cast<int>(0.06f * rate);
    const int total = static_cast<int>(out.size());
    Noise32 noise(seed);
    float previous = 0;
    for (int n = 0; n < length; ++n) {
        const float x = noise.Next();
        const float bright = x - previous;  // first difference: hiss without the rumble
        previous = x;
        // With a time constant of 15 ms the level is down to about 2% at 60 ms, where the hit is
        // cut off.
        const float env = static_cast<float>(std::exp(-static_cast<double>(n) / rate / 0.015));
        out[static_cast<std::size_t>((start + n) % total)] += 0.25f * gain * bright * env;
    }
}

}  // namespace

std::shared_ptr<AudioClip> Synth::Tone(std::string name, const ToneSettings& tone) {
    return Sweep(std::move(name), tone, tone.frequency);
}

std::shared_ptr<AudioClip> Synth::Chirp(std::string name, const ToneSettings& tone, float endFrequency) {
    return Sweep(std::move(name), tone, endFrequency);
}

std::shared_ptr<AudioClip> Synth::Noise(std::string name, const NoiseSettings& n) {
    if (!ValidCommon(name, n.seconds, n.sampleRate)) return nullptr;
    const int frames = std::max(1, static_cast<int>(std::lround(n.seconds * n.sampleRate)));
    const float amplitude = std::clamp(n.amplitude, 0.0f, 1.0f);
    Noise32 noise(n.seed);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] =
            amplitude * EnvelopeAt(n.envelope, static_cast<float>(i) / n.sampleRate, n.seconds) *
            noise.Next();
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, n.sampleRate);
}

std::shared_ptr<AudioClip> Synth::DrumLoop(std::string name, float bpm, const DrumPattern& pattern,
                                           int sampleRate) {
    // The shorter row simply rests for the remaining steps.
    const std::size_t steps = std::max(pattern.kick.size(), pattern.hat.size());
    if (!(bpm >= 20 && bpm <= 400) || pattern.stepsPerBeat < 1 || steps == 0 || sampleRate < 8000 ||
        sampleRate > 192000) {
        Log::Error("Synth \"{}\": drum loop needs 20..400 BPM, a pattern and at least one step per beat",
                   name);
        return nullptr;
    }
    const double stepSeconds = 60.0 / bpm / pattern.stepsPerBeat;
    const int frames = static_cast<int>(std::lround(steps * stepSeconds * sampleRate));
    if (frames > kMaxSeconds * sampleRate) {
        Log::Error("Synth \"{}\": drum loop longer than {} s", name, kMaxSeconds);
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(frames));
    auto gainOf = [](char c) { return c == 'X' ? 1.0f : c == 'x' ? 0.7f : 0.0f; };
    for (std::size_t i = 0; i < steps; ++i) {
        // Each start is rounded from the step's exact time, so errors do not add up. At 120 BPM, 4
        // steps per beat and 44100 Hz a step is 5512.5 samples: step 2 starts at 11025, where
        // adding a rounded 5513 twice would give 11026.
        const int start = static_cast<int>(std::lround(static_cast<double>(i) * stepSeconds * sampleRate));
        if (i < pattern.kick.size() && gainOf(pattern.kick[i]) > 0)
            AddKick(samples, start, gainOf(pattern.kick[i]), sampleRate);
        // The seed depends only on the step, so hats differ along the row yet repeat exactly from
        // one build of the loop to the next.
        if (i < pattern.hat.size() && gainOf(pattern.hat[i]) > 0)
            AddHat(samples, start, gainOf(pattern.hat[i]), sampleRate,
                   0x51u + static_cast<std::uint32_t>(i) * 7919u);
    }
    // Overlapping hits add up and can pass full scale, so the mix is limited once, after the last
    // hit is in.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, sampleRate);
}

}  // namespace engine
