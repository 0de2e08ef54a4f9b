/*
 * Synthesises short loops of music as float samples, from notes written out as tables of pitch and
 * length. DayTrack and Lullaby turn their tables into timed notes with Line and pass a Song to
 * Render. Render builds each note and drum hit from sines or noise and mixes it into a Loop at its
 * beat. Take then scales the finished mix and gives up the buffer, so it has to come last. No
 * state is kept between calls and the seeds are fixed, so a track comes out the same on every
 * call.
 */
#include "tools/sounds/PetMusic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/sounds/SoundRandom.h"

namespace Sounds {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz and 57 gives 220 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A loop being written: sounds are added at a beat, wrapping past the end onto the start.
class Loop {
public:
    // The length is rounded once for the whole loop: 16 beats at 120 bpm are 8 s, or 176400
    // samples.
    Loop(double bpm, int beats) : beat_(60.0 / bpm), samples_(static_cast<std::size_t>(std::lround(beats * beat_ * PetMusic::kRate))) {}

    void Add(double atBeat, const std::vector<float>& sound, double gain) {
        // The start is worked out from the beat itself rather than summed note by note, so
        // rounding does not build up. In the first day track B4 falls on beat 15, sample 165375,
        // and has 16537 samples; the last 5512 of them land on the loop's start.
        const auto start = static_cast<std::size_t>(std::lround(atBeat * beat_ * PetMusic::kRate));
        for (std::size_t i = 0; i < sound.size(); ++i)
            samples_[(start + i) % samples_.size()] += static_cast<float>(gain) * sound[i];
    }
    double Beat() const { return beat_; }
    std::vector<float> Take(float peak) {
        float max = 0;
        for (float s : samples_) max = std::max(max, std::abs(s));
        // A silent loop is left as it is, since there is no peak to divide by.
        if (max > 0)
            for (float& s : samples_) s *= peak / max;
        // The buffer is moved out, so nothing may be added to the loop after this.
        return std::move(samples_);
    }

private:
    // Has to stay declared before samples_: members are initialised in this order, and the
    // buffer's length is computed from beat_.
    double beat_;
    std::vector<float> samples_;
};

// A plucked, bell-like note: a few harmonics decaying at their own rates.
std::vector<float> Pluck(int note, double seconds, double brightness) {
    const double hz = MidiHz(note);
    std::vector<float> out(static_cast<std::size_t>(seconds * PetMusic::kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / PetMusic::kRate;
        // The 4 ms rise starts at zero, so the note does not click when it enters the mix.
        const double attack = std::min(1.0, t / 0.004);
        // At the end of the note the fundamental still has about a tenth of its level, as exp(-1 /
        // 0.45) is 0.11, so the last 30 ms are faded to avoid a step.
        const double release = std::min(1.0, (seconds - t) / 0.03);
        // The decay times are shares of the note's length, so long notes also ring longer. The
        // higher the harmonic, the faster it dies, which makes the tone mellow as it fades;
        // brightness scales the two overtones and leaves the fundamental alone.
        double v = std::exp(-t / (0.45 * seconds)) * std::sin(2 * kPi * hz * t);
        v += brightness * 0.35 * std::exp(-t / (0.2 * seconds)) * std::sin(2 * kPi * 2 * hz * t);
        v += brightness * 0.12 * std::exp(-t / (0.1 * seconds)) * std::sin(2 * kPi * 3 * hz * t);
        out[i] = static_cast<float>(attack * release * v);
    }
    return out;
}

// A round, held bass note.
std::vector<float> Bass(int note, double seconds) {
    const double hz = MidiHz(note);
    std::vector<float> out(static_cast<std::size_t>(seconds * PetMusic::kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / PetMusic::kRate;
        // Three factors: a 10 ms rise, a 60 ms fall to zero at the end, and a level that settles
        // from 1 towards 0.6 while the note is held.
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.06) * (0.6 + 0.4 * std::exp(-t / 0.25));
        out[i] = static_cast<float>(env * (std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * 2 * hz * t)));
    }
    return out;
}

// A soft padded kick: a falling sine.
std::vector<float> Kick() {
    std::vector<float> out(static_cast<std::size_t>(0.18 * PetMusic::kRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / PetMusic::kRate;
        // The pitch falls from 120 Hz towards 50 Hz. Because it changes, the phase is summed
        // sample by sample, in cycles; a sine of frequency times t would sweep wrongly.
        phase += (50 + 70 * std::exp(-t / 0.03)) / PetMusic::kRate;
        out[i] = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / 0.05) * std::sin(2 * kPi * phase));
    }
    return out;
}

// A shaker tick: bright noise, quickly gone.
std::vector<float> Shaker(std::uint64_t seed, double decay) {
    SoundRandom random(seed);
    // Six decay times are enough for the tick to die out, as exp(-6) is about 0.0025. A decay of
    // 0.02 gives 0.12 s.
    std::vector<float> out(static_cast<std::size_t>(decay * 6 * PetMusic::kRate));
    float previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / PetMusic::kRate;
        const float white = random.Noise();
        // Subtracting the previous noise sample weakens the low frequencies and leaves the hiss.
        out[i] = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / decay)) * (white - previous);
        previous = white;
    }
    return out;
}

// beat is the start counted from the loop's beginning, beats the length, and note a MIDI number.
struct Note {
    double beat;
    double beats;
    int note;
};

// Both lines should add up to beats, as they do in the songs below; a longer line would wrap and
// sound over the opening.
struct Song {
    double bpm;
    int beats;
    std::vector<Note> melody;
    std::vector<Note> bass;
    double brightness;
    bool drums;
};

std::vector<float> Render(const Song& song, std::uint64_t seed) {
    Loop loop(song.bpm, song.beats);
    // A melody note rings a quarter second past its written length, into the next note, while a
    // bass note stops with its beats and keeps the low end clear.
    for (const auto& n : song.melody) loop.Add(n.beat, Pluck(n.note, n.beats * loop.Beat() + 0.25, song.brightness), 0.5);
    for (const auto& n : song.bass) loop.Add(n.beat, Bass(n.note, n.beats * loop.Beat()), 0.32);
    if (song.drums) {
        const auto kick = Kick();
        // A kick on every second beat and a shaker on every half beat: 16 beats get 8 kicks and 32
        // ticks. Odd ticks fall between the beats and are shorter and quieter. Each tick has its
        // own seed, so the noise varies within the loop but repeats from run to run.
        for (int b = 0; b < song.beats; b += 2) loop.Add(b, kick, 0.45);
        for (int h = 0; h < song.beats * 2; ++h)
            loop.Add(h * 0.5, Shaker(seed + static_cast<std::uint64_t>(h), h % 2 ? 0.012 : 0.02), h % 2 ? 0.05 : 0.08);
    }
    // The gains above set the balance between the parts, not the final level, because the whole
    // mix is scaled here.
    return loop.Take(0.8f);
}

// Notes of the major scale around C5 (72), as MIDI numbers.
constexpr int F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81;
constexpr int C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57;

std::vector<Note> Line(std::initializer_list<std::pair<int, double>> notes, double from = 0) {
    std::vector<Note> out;
    double at = from;
    for (const auto& [note, beats] : notes) {
        // A note of 0 is a rest: nothing is added, but time still moves on. In the first day track
        // D5 starts at beat 12 for 1.5 beats, the rest takes 0.5, and G4 starts at 14.
        if (note > 0) out.push_back({at, beats, note});
        at += beats;
    }
    return out;
}

}  // namespace

std::vector<float> PetMusic::DayTrack(int index) {
    switch (index) {
        case 0:  // bright and bouncy, in C
            return Render({120, 16,
                           Line({{E5, 1}, {G5, 0.5}, {E5, 0.5}, {C5, 1}, {D5, 1},
                                 {E5, 0.5}, {F5, 0.5}, {G5, 1}, {A5, 1}, {G5, 1},
                                 {F5, 1}, {E5, 0.5}, {D5, 0.5}, {C5, 1}, {E5, 1},
                                 {D5, 1.5}, {0, 0.5}, {G4, 1}, {B4, 1}}),
                           Line({{C3, 2}, {G3, 2}, {A3, 2}, {F3, 2}, {C3, 2}, {F3, 2}, {G3, 2}, {G3, 2}}), 1.0, true},
                          11);
        case 1:  // a lazy stroll, in F
            return Render({104, 16,
                           Line({{A4, 1.5}, {C5, 0.5}, {F5, 1}, {E5, 1}, {D5, 1.5}, {C5, 0.5}, {A4, 2},
                                 {G4, 1}, {A4, 1}, {C5, 1}, {D5, 1}, {C5, 2}, {0, 1}, {F4, 1}}),
                           Line({{F3, 2}, {D3, 2}, {A3, 2}, {F3, 2}, {E3, 2}, {F3, 2}, {C3, 2}, {C3, 2}}), 0.7, true},
                          23);
        // Takes index 2 and also any value without a case of its own, so a caller gets a track for
        // every index.
        default:  // skipping along, in G
            return Render({132, 16,
                           Line({{G4, 0.5}, {B4, 0.5}, {D5, 1}, {B4, 0.5}, {D5, 0.5}, {G5, 1},
                                 {F5, 0.5}, {E5, 0.5}, {D5, 1}, {C5, 1}, {A4, 1},
                                 {B4, 0.5}, {C5, 0.5}, {D5, 1}, {E5, 0.5}, {D5, 0.5}, {C5, 1},
                                 {B4, 1}, {A4, 0.5}, {B4, 0.5}, {G4, 2}}),
                           Line({{G3, 2}, {E3, 2}, {C3, 2}, {D3, 2}, {G3, 2}, {C3, 2}, {D3, 2}, {G3, 2}}), 1.0, true},
                          37);
    }
}

// Four bars of three beats at 72 bpm make 10 s. The brightness of 1.4 lifts the overtones above
// those of the day tracks.
std::vector<float> PetMusic::Lullaby() {
    // A music box over slow, held roots, in 3/4; no drums.
    return Render({72, 12,
                   Line({{E5, 1}, {D5, 1}, {C5, 1}, {G4, 2}, {C5, 1}, {D5, 1}, {E5, 1}, {D5, 1},
                         {C5, 1}, {A4, 1}, {B4, 1}}),
                   Line({{C3, 3}, {A3, 3}, {F3, 3}, {G3, 3}}), 1.4, false},
                  5);
}

}  // namespace Sounds
