/*
 * Synthesises the pet's babble and its chewing as float samples from a seed. Phrase works in two
 * passes: it first plans the syllables, because the buffer's length and the pitch curve depend on
 * the total time, then sings them one after another. Each sample sums the harmonics of a gliding
 * pitch, weighted by TractGain for a vowel shape that Blend moves towards the next one. Chewing
 * layers noise bursts over a low thump. Both draw from one SoundRandom in a fixed order, so
 * adding, removing or moving a draw changes the sounds that existing seeds give.
 */
#include "tools/sounds/PetVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sounds/SoundRandom.h"

namespace Sounds {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Entry k of hz is the centre of a resonance and entry k of gain its height, so the two arrays go
// in step.
struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> gain;
};

// Vowel formants of a small creature: an adult's, raised by a third.
constexpr std::array<Formants, 5> kVowels = {{
    {{1040, 1560, 3380}, {1.0, 0.6, 0.25}},  // a
    {{650, 2470, 3380}, {1.0, 0.5, 0.3}},    // e
    {{420, 2990, 3900}, {1.0, 0.35, 0.25}},  // i
    {{650, 1100, 3250}, {1.0, 0.7, 0.2}},    // o
    {{460, 910, 3120}, {1.0, 0.5, 0.15}},    // u
}};
// The distance from a formant's centre at which its gain has halved. TractGain widens it for the
// higher ones, to 364 and 468 Hz.
constexpr double kFormantWidthHz = 260;

// The gain the vocal tract gives a harmonic at hz.
double TractGain(const Formants& f, double hz) {
    double gain = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = (hz - f.hz[k]) / (kFormantWidthHz * (1 + 0.4 * k));
        // Each formant is a bell that never quite reaches zero, so harmonics between two of them
        // still sound. For the first vowel at 1300 Hz the three add 0.5, 0.40 and 0.01.
        gain += f.gain[k] / (1 + d * d);
    }
    return gain;
}

// Straight-line mix: t of 0 gives a and 1 gives b. t is not limited here, so the caller clamps it.
Formants Blend(const Formants& a, const Formants& b, double t) {
    Formants out{};
    for (int k = 0; k < 3; ++k) {
        out.hz[k] = a.hz[k] + (b.hz[k] - a.hz[k]) * t;
        out.gain[k] = a.gain[k] + (b.gain[k] - a.gain[k]) * t;
    }
    return out;
}

// Scales quiet samples up as well as loud ones down. Silence is returned untouched, which avoids
// dividing by zero.
void Normalize(std::vector<float>& samples, float peak) {
    float max = 0;
    for (float s : samples) max = std::max(max, std::abs(s));
    if (max <= 0) return;
    for (float& s : samples) s *= peak / max;
}

}  // namespace

// With no syllables the plan stays empty and the result is 0.08 s of silence.
std::vector<float> PetVoice::Phrase(std::uint64_t seed, int syllables, float basePitchHz) {
    SoundRandom random(seed);
    struct Syllable {
        double seconds;
        int vowel;
        int nextVowel;
        bool consonant;
    };
    std::vector<Syllable> plan;
    double total = 0.04;  // a breath of silence at both ends
    // Next stays below 1, so the index runs from 0 to 4 and never past the table.
    int vowel = static_cast<int>(random.Next() * kVowels.size());
    for (int i = 0; i < syllables; ++i) {
        // The vowel a syllable slides towards is the one the following syllable starts on, so the
        // mouth shape carries over the gap.
        const int next = static_cast<int>(random.Next() * kVowels.size());
        // The last syllable is held longer, which makes the phrase sound finished.
        const double seconds = i + 1 == syllables ? random.Range(0.22, 0.3) : random.Range(0.12, 0.19);
        plan.push_back({seconds, vowel, next, random.Next() < 0.7});
        // The 0.025 s gap has to match the step of t0 at the end of the singing loop, or the
        // syllables would no longer fit the buffer and the pitch curve.
        total += seconds + 0.025;
        vowel = next;
    }
    total += 0.04;
    std::vector<float> out(static_cast<std::size_t>(total * kRate), 0.0f);

    // Counted in cycles and carried from syllable to syllable.
    double phase = 0;
    double t0 = 0.04;
    for (std::size_t s = 0; s < plan.size(); ++s) {
        const auto& syllable = plan[s];
        const auto start = static_cast<std::size_t>(t0 * kRate);
        const auto length = static_cast<std::size_t>(syllable.seconds * kRate);
        // A short noisy onset, like "t" or "k", before some vowels.
        if (syllable.consonant) {
            const auto burst = static_cast<std::size_t>(0.018 * kRate);
            float previous = 0;
            for (std::size_t i = 0; i < burst && start + i < out.size(); ++i) {
                const float white = random.Noise();
                const float bright = white - previous;  // tilted up, hissy
                previous = white;
                const double env = std::exp(-static_cast<double>(i) / (0.005 * kRate));
                out[start + i] += static_cast<float>(0.35 * env) * bright;
            }
        }
        const double glide = random.Range(-0.08, 0.12);
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const double local = static_cast<double>(i) / static_cast<double>(length);
            // Position in the whole phrase, from 0 to 1. Leaving glide and vibrato aside, the
            // pitch is 1.3 times the base halfway through and 0.8 times at 1, so 400 Hz would go
            // to 520 and then down to 320.
            const double overall = (t0 + syllable.seconds * local) / total;
            // Up towards the middle of the phrase and down at its end, each syllable gliding a little.
            const double contour = 1 + 0.35 * std::sin(kPi * overall) - 0.2 * overall * overall + glide * local;
            // A wobble of 1.2 percent, 6.5 times a second, timed from the start of the phrase so
            // that it does not restart with each syllable.
            const double vibrato = 1 + 0.012 * std::sin(2 * kPi * 6.5 * (t0 + local * syllable.seconds));
            const double f0 = basePitchHz * contour * vibrato;
            phase += f0 / kRate;
            // Whole cycles can be dropped because the harmonics use whole multiples of the phase;
            // it stays small and keeps its precision.
            phase -= std::floor(phase);
            // The first vowel holds for 60 percent of the syllable, then slides: at local 0.8 the
            // shape is halfway to the next.
            const Formants tract = Blend(kVowels[static_cast<std::size_t>(syllable.vowel)],
                                         kVowels[static_cast<std::size_t>(syllable.nextVowel)],
                                         std::clamp((local - 0.6) / 0.4, 0.0, 1.0));
            // Harmonics are summed up to 5500 Hz, well below half the sample rate, so none folds
            // back as a false tone. At an f0 of 500 Hz that is k from 1 to 10. The base pitch has
            // to be above zero, as the loop ends by f0 * k reaching the limit.
            double voiced = 0;
            for (int k = 1; f0 * k < 5500; ++k)
                voiced += TractGain(tract, f0 * k) / k * std::sin(2 * kPi * k * phase);
            // Smooth attack and release inside the syllable.
            const double env = std::sin(kPi * std::min(1.0, local / 0.15) / 2) *
                               std::sin(kPi * std::min(1.0, (1 - local) / 0.25) / 2);
            // Added, not assigned, because the consonant's burst already lies in the first of
            // these samples.
            out[start + i] += static_cast<float>(voiced * env);
        }
        t0 += syllable.seconds + 0.025;
    }
    // The phrase is scaled as a whole, so the syllables keep their loudness relative to each
    // other.
    Normalize(out, 0.7f);
    return out;
}

// The thump goes in first and the crackles are added on top, then the end is faded and the level
// set.
std::vector<float> PetVoice::Chewing(std::uint64_t seed) {
    SoundRandom random(seed);
    const double seconds = 0.32;
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate), 0.0f);
    // The jaw's thump.
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 140 to 60 Hz within 80 ms and stays there; the phase is summed
        // because the frequency moves.
        phase += (140 - 80 * std::min(1.0, t / 0.08)) / kRate;
        out[i] += static_cast<float>(0.5 * std::exp(-t / 0.04) * std::sin(2 * kPi * phase) *
                                     std::min(1.0, t / 0.003));
    }
    // Crackles: short bright bursts, denser and louder at the bite, thinning out.
    for (int c = 0; c < 26; ++c) {
        // The power pulls even draws towards the start: 0.5 becomes 0.29, or about 0.08 s.
        // Stopping 0.03 s short of the end leaves room for the longest burst of 12 ms.
        const double at = std::pow(random.Next(), 1.8) * (seconds - 0.03);
        const double gain = 0.5 * std::exp(-at / 0.12) + 0.1;
        const auto start = static_cast<std::size_t>(at * kRate);
        const auto length = static_cast<std::size_t>(random.Range(0.004, 0.012) * kRate);
        float previous = 0;
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const float white = random.Noise();
            const double env = std::exp(-static_cast<double>(i) / (0.002 * kRate));
            out[start + i] += static_cast<float>(gain * env) * (white - previous);
            previous = white;
        }
    }
    // The clip fades to nothing, so a restarted bite does not click.
    const auto tail = static_cast<std::size_t>(0.04 * kRate);
    // Runs backwards from the last sample, which is multiplied by 0. The fade comes before
    // Normalize so that the peak is measured on the finished clip.
    for (std::size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    Normalize(out, 0.6f);
    return out;
}

}  // namespace Sounds
