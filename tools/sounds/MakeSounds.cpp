// Writes the game's sounds as 16-bit mono WAV files into the folder given (assets/audio):
//   make-sounds assets/audio
// The interface sounds come from the engine's synthesiser at 44.1 kHz; the pet's voice, its chewing and
// the music from PetVoice, PetMusic and DanceMusic at 22.05 kHz, the dance tracks each with a beat sheet
// (<track>.beats.json). The same build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "tools/sounds/DanceMusic.h"
#include "tools/sounds/PetMusic.h"
#include "tools/sounds/PetVoice.h"
#include "tools/sounds/SoundRandom.h"

namespace {

constexpr int kRate = 44100;

// A clip placed at a moment of the sound, scaled.
struct Layer {
    std::shared_ptr<engine::AudioClip> clip;
    float startSeconds = 0;
    float gain = 1;
};

std::vector<float> Mix(const std::vector<Layer>& layers) {
    std::size_t length = 0;
    for (const auto& l : layers)
        length = std::max(length, static_cast<std::size_t>(std::lround(l.startSeconds * kRate)) +
                                      static_cast<std::size_t>(l.clip->Samples()));
    std::vector<float> out(length, 0.0f);
    for (const auto& l : layers) {
        std::vector<float> samples(static_cast<std::size_t>(l.clip->Samples()));
        l.clip->GetData(samples, 0);
        const auto start = static_cast<std::size_t>(std::lround(l.startSeconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) out[start + i] += l.gain * samples[i];
    }
    return out;
}

std::shared_ptr<engine::AudioClip> Note(engine::Waveform waveform, float hz, float seconds, float amplitude,
                                        engine::Envelope envelope = {0.004f, 0.06f, 0.5f, 0.06f}) {
    engine::ToneSettings tone;
    tone.waveform = waveform;
    tone.frequency = hz;
    tone.seconds = seconds;
    tone.amplitude = amplitude;
    tone.envelope = envelope;
    tone.sampleRate = kRate;
    return engine::Synth::Tone("note", tone);
}

std::shared_ptr<engine::AudioClip> Sweep(engine::Waveform waveform, float fromHz, float toHz, float seconds,
                                         float amplitude,
                                         engine::Envelope envelope = {0.003f, 0.03f, 0.6f, 0.04f}) {
    engine::ToneSettings tone;
    tone.waveform = waveform;
    tone.frequency = fromHz;
    tone.seconds = seconds;
    tone.amplitude = amplitude;
    tone.envelope = envelope;
    tone.sampleRate = kRate;
    return engine::Synth::Chirp("sweep", tone, toHz);
}

std::shared_ptr<engine::AudioClip> Noise(float seconds, float amplitude, engine::Envelope envelope, std::uint64_t seed) {
    engine::NoiseSettings n;
    n.seconds = seconds;
    n.amplitude = amplitude;
    n.envelope = envelope;
    n.seed = seed;
    n.sampleRate = kRate;
    return engine::Synth::Noise("noise", n);
}

// A short soft tick: a high triangle blip over a breath of noise.
std::vector<float> Click(float hz) {
    engine::NoiseSettings noise;
    noise.seconds = 0.03f;
    noise.amplitude = 0.12f;
    noise.envelope = {0.001f, 0.01f, 0.2f, 0.015f};
    noise.seed = 7;
    noise.sampleRate = kRate;
    return Mix({{Note(engine::Waveform::Triangle, hz, 0.05f, 0.45f, {0.001f, 0.02f, 0.3f, 0.025f})},
                {engine::Synth::Noise("tick", noise)}});
}

// Notes one after another, each ringing on under the next.
std::vector<float> Arpeggio(const std::vector<float>& hz, float step, float noteSeconds, float amplitude) {
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        layers.push_back(
            {Note(engine::Waveform::Sine, hz[i], noteSeconds, amplitude), step * static_cast<float>(i)});
        // A quiet octave above gives the bell-like shine.
        layers.push_back({Note(engine::Waveform::Triangle, hz[i] * 2, noteSeconds * 0.6f, amplitude * 0.25f),
                          step * static_cast<float>(i)});
    }
    return Mix(layers);
}

// The squeezed body: a rubbery creak that loops while a cheek is pulled (it rises and falls back, so
// its ends meet), and the slap of the skin springing back.
std::vector<std::pair<std::string, std::vector<float>>> SquishingSounds() {
    using engine::Waveform;
    const engine::Envelope held{0.02f, 0.01f, 1.0f, 0.02f};
    std::vector<float> stretch = Mix({{Sweep(Waveform::Triangle, 130, 190, 0.3f, 0.32f, held)},
                                      {Sweep(Waveform::Triangle, 190, 130, 0.3f, 0.32f, held), 0.3f},
                                      {Sweep(Waveform::Sine, 260, 380, 0.3f, 0.12f, held)},
                                      {Sweep(Waveform::Sine, 380, 260, 0.3f, 0.12f, held), 0.3f}});
    engine::NoiseSettings smack;
    smack.seconds = 0.09f;
    smack.amplitude = 0.5f;
    smack.envelope = {0.001f, 0.03f, 0.15f, 0.04f};
    smack.seed = 11;
    smack.sampleRate = kRate;
    std::vector<float> slap = Mix({{engine::Synth::Noise("smack", smack)},
                                   {Sweep(Waveform::Sine, 180, 70, 0.16f, 0.55f, {0.001f, 0.05f, 0.3f, 0.08f})}});
    return {{"squishStretch", std::move(stretch)}, {"squishSlap", std::move(slap)}};
}

// Blends the `overlap` samples past `length` into the first ones, so the first `length` samples loop
// without a seam.
void FadeTailIntoHead(std::vector<float>& samples, int length, int overlap) {
    for (int i = 0; i < overlap; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(overlap);
        samples[static_cast<std::size_t>(i)] =
            samples[static_cast<std::size_t>(i)] * t + samples[static_cast<std::size_t>(length + i)] * (1 - t);
    }
}

// The melting burner's hiss: low-passed noise over a soft rumble, flickering slowly, two seconds that
// loop without a seam (every flicker and the rumble fit whole cycles; the noise's tail fades into its head).
std::vector<float> BurnerLoop(int rate) {
    const int length = rate * 2, overlap = rate / 10;
    Sounds::SoundRandom random(515);
    std::vector<float> noise(static_cast<std::size_t>(length + overlap));
    float low = 0, lower = 0;
    for (float& n : noise) {
        low += 0.18f * (random.Noise() - low);
        lower += 0.04f * (low - lower);
        n = low - 0.6f * lower;
    }
    FadeTailIntoHead(noise, length, overlap);
    std::vector<float> out(static_cast<std::size_t>(length));
    constexpr float twoPi = 6.2831853f;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float flicker = 0.75f + 0.15f * std::sin(twoPi * 1.5f * t) + 0.1f * std::sin(twoPi * 3.5f * t + 1.3f);
        const float rumble = 0.12f * std::sin(twoPi * 90 * t);
        out[static_cast<std::size_t>(i)] = std::clamp(0.9f * flicker * noise[static_cast<std::size_t>(i)] + rumble, -1.0f, 1.0f);
    }
    return out;
}

// The shower's water: bright hiss (noise less its slow part) with a patter of droplets, two seconds that
// loop without a seam (the noise's tail fades into its head; the patter's droplets fit inside the loop).
std::vector<float> ShowerLoop(int rate) {
    const int length = rate * 2, overlap = rate / 10;
    Sounds::SoundRandom random(626);
    std::vector<float> noise(static_cast<std::size_t>(length + overlap));
    float low = 0, slow = 0;
    for (float& n : noise) {
        low += 0.55f * (random.Noise() - low);
        slow += 0.02f * (low - slow);
        n = low - slow;
    }
    FadeTailIntoHead(noise, length, overlap);
    std::vector<float> out(static_cast<std::size_t>(length));
    constexpr float twoPi = 6.2831853f;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float swell = 0.8f + 0.1f * std::sin(twoPi * 0.5f * t) + 0.1f * std::sin(twoPi * 2 * t + 0.7f);
        out[static_cast<std::size_t>(i)] = 0.5f * swell * noise[static_cast<std::size_t>(i)];
    }
    // Droplets: short rising blips, each whole inside the loop.
    const int droplet = rate / 40;
    for (int d = 0; d < 36; ++d) {
        const int start = static_cast<int>(random.Range(0, length - droplet));
        const float hz = static_cast<float>(random.Range(1500, 3200));
        const float gain = static_cast<float>(random.Range(0.05, 0.14));
        for (int i = 0; i < droplet; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(droplet);
            out[static_cast<std::size_t>(start + i)] += gain * fade * fade * std::sin(twoPi * hz * (1 + 6 * t) * t);
        }
    }
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

// A soap bubble popping: a quick upward blip over a soft click, each pop of the set a little higher.
std::vector<float> BubblePop(int rate, int index) {
    const int length = rate * 12 / 100;
    Sounds::SoundRandom random(737 + static_cast<std::uint64_t>(index));
    std::vector<float> out(static_cast<std::size_t>(length));
    constexpr float twoPi = 6.2831853f;
    const float from = 520 + 90 * static_cast<float>(index), to = from * 2.6f;
    float phase = 0;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float share = static_cast<float>(i) / static_cast<float>(length);
        phase += twoPi * (from + (to - from) * std::sqrt(share)) / static_cast<float>(rate);
        const float blip = std::exp(-t * 38) * std::sin(phase);
        const float click = i < rate / 400 ? random.Noise() * (1 - static_cast<float>(i) / (rate / 400.0f)) : 0;
        out[static_cast<std::size_t>(i)] = std::clamp(0.55f * blip + 0.3f * click, -1.0f, 1.0f);
    }
    return out;
}

// The garden's sounds: digging and the poof of soil, the snip of a harvest, the fertiliser's sprinkle, a
// tap, the rising chime of a plant that grows, the dull "nothing to do", and a calm loop of birdsong over
// a soft breeze, four seconds that loop without a seam.
std::vector<std::pair<std::string, std::vector<float>>> GardenSounds() {
    using engine::Waveform;
    std::vector<float> dig = Mix({{Noise(0.12f, 0.45f, {0.002f, 0.05f, 0.3f, 0.05f}, 21)},
                                  {Noise(0.12f, 0.35f, {0.002f, 0.05f, 0.3f, 0.05f}, 22), 0.14f},
                                  {Sweep(Waveform::Sine, 160, 90, 0.2f, 0.4f, {0.002f, 0.05f, 0.4f, 0.08f})}});
    std::vector<float> cut = Mix({{Noise(0.04f, 0.5f, {0.001f, 0.01f, 0.2f, 0.02f}, 31)},
                                  {Sweep(Waveform::Triangle, 2400, 1200, 0.06f, 0.3f, {0.001f, 0.02f, 0.3f, 0.02f})},
                                  {Noise(0.04f, 0.45f, {0.001f, 0.01f, 0.2f, 0.02f}, 32), 0.09f},
                                  {Sweep(Waveform::Triangle, 2600, 1300, 0.06f, 0.3f, {0.001f, 0.02f, 0.3f, 0.02f}), 0.09f}});
    std::vector<Layer> sprinkle;
    for (int i = 0; i < 7; ++i)
        sprinkle.push_back({Note(Waveform::Sine, 1800.0f + 230.0f * static_cast<float>((i * 5) % 7), 0.09f, 0.22f,
                                 {0.001f, 0.03f, 0.2f, 0.04f}),
                            0.035f * static_cast<float>(i)});
    sprinkle.push_back({Noise(0.3f, 0.08f, {0.02f, 0.1f, 0.5f, 0.1f}, 41)});
    std::vector<float> fertilize = Mix(sprinkle);
    std::vector<float> tap = Click(900);
    constexpr float G5 = 783.99f, B5 = 987.77f, D6 = 1174.66f;
    std::vector<float> grow = Mix({{Sweep(Waveform::Sine, 300, 900, 0.25f, 0.22f)},
                                   {Note(Waveform::Sine, G5, 0.3f, 0.25f), 0.1f},
                                   {Note(Waveform::Sine, B5, 0.3f, 0.22f), 0.17f},
                                   {Note(Waveform::Sine, D6, 0.4f, 0.2f), 0.24f}});
    std::vector<float> poof = Mix({{Noise(0.25f, 0.4f, {0.005f, 0.08f, 0.3f, 0.12f}, 51)},
                                   {Sweep(Waveform::Sine, 240, 120, 0.2f, 0.25f, {0.005f, 0.06f, 0.3f, 0.1f})}});
    std::vector<float> noAction = Mix({{Note(Waveform::Triangle, 220, 0.12f, 0.35f, {0.002f, 0.04f, 0.4f, 0.05f})},
                                       {Note(Waveform::Triangle, 185, 0.16f, 0.35f, {0.002f, 0.05f, 0.4f, 0.07f}), 0.11f}});
    // The loop: a breeze (slow noise swelling in whole cycles) and chirps placed well inside the loop.
    const int length = kRate * 4, overlap = kRate / 10;
    Sounds::SoundRandom random(929);
    std::vector<float> breeze(static_cast<std::size_t>(length + overlap));
    float low = 0, lower = 0;
    for (float& n : breeze) {
        low += 0.05f * (random.Noise() - low);
        lower += 0.01f * (low - lower);
        n = low - 0.5f * lower;
    }
    FadeTailIntoHead(breeze, length, overlap);
    std::vector<float> background(static_cast<std::size_t>(length));
    constexpr float twoPi = 6.2831853f;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        background[static_cast<std::size_t>(i)] = 0.5f * (0.7f + 0.3f * std::sin(twoPi * 0.25f * t)) *
                                                  breeze[static_cast<std::size_t>(i)];
    }
    for (int c = 0; c < 9; ++c) {
        const int start = static_cast<int>(random.Range(0, length - kRate / 5));
        const float from = static_cast<float>(random.Range(2600, 3600));
        const int chirp = kRate / 12;
        for (int i = 0; i < chirp; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kRate);
            const float share = static_cast<float>(i) / static_cast<float>(chirp);
            const float hz = from * (1 + 0.35f * std::sin(3.1415926f * share));
            background[static_cast<std::size_t>(start + i)] +=
                0.12f * std::sin(3.1415926f * share) * std::sin(twoPi * hz * t);
        }
    }
    for (float& v : background) v = std::clamp(v, -1.0f, 1.0f);
    return {{"gardenDig", std::move(dig)},         {"gardenCut", std::move(cut)},
            {"gardenFertilize", std::move(fertilize)}, {"gardenTap", std::move(tap)},
            {"gardenGrow", std::move(grow)},       {"gardenPoof", std::move(poof)},
            {"gardenNoAction", std::move(noAction)}, {"gardenBackground", std::move(background)}};
}

// The stair game's sounds: the soft bump of a landing, the chime of a star and the brighter run of a
// combo, the fall of a lost ball, the rising shimmer of its appearance, and a bouncy four-second loop in
// the tempo of the first bounces (bass on the beats, a plucked arpeggio on the eighths).
std::vector<std::pair<std::string, std::vector<float>>> StairSounds() {
    using engine::Waveform;
    constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f;
    std::vector<float> touch =
        Mix({{Sweep(Waveform::Sine, 220, 120, 0.12f, 0.5f, {0.002f, 0.04f, 0.4f, 0.05f})},
             {Note(Waveform::Triangle, 660, 0.05f, 0.15f, {0.001f, 0.02f, 0.3f, 0.02f})}});
    std::vector<float> star = Arpeggio({G5, C6}, 0.05f, 0.22f, 0.3f);
    std::vector<float> combo = Arpeggio({C6, E6, G6, C6 * 2}, 0.05f, 0.25f, 0.26f);
    std::vector<float> dead =
        Mix({{Sweep(Waveform::Square, 440, 110, 0.45f, 0.18f, {0.003f, 0.1f, 0.6f, 0.15f})},
             {Sweep(Waveform::Triangle, 330, 80, 0.5f, 0.25f), 0.05f}});
    std::vector<float> respawn = Mix({{Sweep(Waveform::Sine, 300, 1200, 0.3f, 0.25f)},
                                      {Note(Waveform::Sine, E5, 0.2f, 0.2f), 0.2f},
                                      {Note(Waveform::Sine, G5, 0.25f, 0.2f), 0.28f}});
    const float beat = 0.5f;
    const float bass[] = {130.81f, 98.0f, 110.0f, 87.31f};
    const float chords[4][3] = {
        {C5, E5, G5}, {493.88f, 587.33f, G5}, {440.0f, C5, E5}, {440.0f, C5, 698.46f}};
    std::vector<Layer> loop;
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 2 * beat * static_cast<float>(bar);
        for (int b = 0; b < 2; ++b)
            loop.push_back(
                {Note(Waveform::Triangle, bass[bar], beat * 0.8f, 0.3f, {0.004f, 0.1f, 0.5f, 0.08f}),
                 at + beat * static_cast<float>(b)});
        for (int e = 0; e < 4; ++e)
            loop.push_back({Note(Waveform::Sine, chords[bar][e % 3] * (e == 3 ? 2.0f : 1.0f), beat * 0.4f,
                                 0.14f, {0.002f, 0.05f, 0.3f, 0.06f}),
                            at + beat * 0.5f * static_cast<float>(e)});
    }
    std::vector<float> music = Mix(loop);
    music.resize(static_cast<std::size_t>(kRate * 4), 0.0f);
    for (float& v : music) v = std::clamp(v, -1.0f, 1.0f);
    return {{"stairTouch", std::move(touch)},     {"stairStar", std::move(star)},
            {"stairCombo", std::move(combo)},     {"stairDead", std::move(dead)},
            {"stairRespawn", std::move(respawn)}, {"stairMusic", std::move(music)}};
}

// The snake game's sounds: a soft whoosh for a turn, a bonk for the bite that ends a run, eleven short
// greetings of the companions (the pet's babble, one or two syllables at their own pitches) and a bouncy
// sixteen-second loop at 22.05 kHz: a plucked melody over a walking bass, ending where it began.
std::vector<std::pair<std::string, std::vector<float>>> SnakeSounds(int rate) {
    using engine::Waveform;
    std::vector<std::pair<std::string, std::vector<float>>> out;
    out.push_back({"snakeTurn", Mix({{Sweep(Waveform::Triangle, 500, 900, 0.08f, 0.3f, {0.002f, 0.03f, 0.4f, 0.03f})}})});
    out.push_back({"snakeCollision", Mix({{Sweep(Waveform::Square, 260, 90, 0.25f, 0.22f, {0.001f, 0.05f, 0.5f, 0.1f})},
                                          {Sweep(Waveform::Sine, 140, 60, 0.3f, 0.4f), 0.02f}})});
    for (int i = 0; i < 11; ++i)
        out.push_back({"snakeHello" + std::to_string(i + 1),
                       Sounds::PetVoice::Phrase(700 + static_cast<std::uint64_t>(i), 1 + i % 2,
                                                380.0f + 28.0f * static_cast<float>((i * 4) % 11))});
    constexpr float twoPi = 6.2831853f;
    constexpr float bpm = 120, beat = 60 / bpm;
    const int length = static_cast<int>(16 * static_cast<float>(rate));
    std::vector<float> loop(static_cast<std::size_t>(length), 0.0f);
    // Semitones above C4, one per half beat: four bars of melody, played twice with a changed ending.
    const int melody[32] = {7, 9, 12, 9, 7, 4, 7, -1, 5, 7, 9, 7, 5, 2, 4, -1,
                            7, 9, 12, 14, 12, 9, 7, 4, 5, 4, 2, 4, 0, -1, 0, -1};
    const int bass[8] = {-12, -5, -7, -10, -12, -5, -7, -12};  // one note a bar, struck on every beat
    auto add = [&](float startSeconds, float seconds, float hz, float amplitude, bool pluck) {
        const int start = static_cast<int>(startSeconds * static_cast<float>(rate));
        const int count = static_cast<int>(seconds * static_cast<float>(rate));
        for (int i = 0; i < count && start + i < length; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float env = pluck ? std::exp(-t * 7.0f) : std::min(1.0f, t * 40) * std::exp(-t * 2.5f);
            const float phase = std::fmod(hz * t, 1.0f);
            const float wave = pluck ? (phase < 0.5f ? 1.0f : -1.0f) * 0.35f + std::sin(twoPi * hz * t) * 0.65f
                                     : std::sin(twoPi * hz * t);
            loop[static_cast<std::size_t>(start + i)] += amplitude * env * wave;
        }
    };
    const auto pitch = [](int semitones) { return 261.63f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); };
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < 32; ++n)
            if (melody[n] >= 0)
                add(static_cast<float>(pass * 16 + n) * beat * 0.5f, beat * 0.45f, pitch(melody[n]), 0.16f, true);
    for (int b = 0; b < 32; ++b) add(static_cast<float>(b) * beat, beat * 0.9f, pitch(bass[(b / 4) % 8]), 0.2f, false);
    for (float& v : loop) v = std::clamp(v, -1.0f, 1.0f);
    out.push_back({"snakeBackground", std::move(loop)});
    return out;
}

// The bubble game's sounds: the swish of bubbles turning, a soft patter for every falling step (three
// light taps) and a bright pop for a burst.
std::vector<std::pair<std::string, std::vector<float>>> BubbleGameSounds() {
    using engine::Waveform;
    std::vector<float> move = Mix({{Noise(0.22f, 0.3f, {0.06f, 0.05f, 0.6f, 0.1f}, 61)},
                                   {Sweep(Waveform::Sine, 420, 760, 0.2f, 0.12f, {0.05f, 0.05f, 0.6f, 0.08f})}});
    std::vector<Layer> taps;
    for (int i = 0; i < 3; ++i)
        taps.push_back({Note(Waveform::Sine, 330.0f + 40.0f * static_cast<float>(i), 0.05f, 0.16f,
                             {0.001f, 0.015f, 0.2f, 0.025f}),
                        0.028f * static_cast<float>(i)});
    taps.push_back({Noise(0.1f, 0.05f, {0.002f, 0.03f, 0.3f, 0.04f}, 62)});
    std::vector<float> fall = Mix(taps);
    std::vector<float> match = Mix({{Sweep(Waveform::Sine, 700, 1800, 0.09f, 0.42f, {0.001f, 0.02f, 0.4f, 0.05f})},
                                    {Note(Waveform::Triangle, 2093.0f, 0.16f, 0.14f, {0.001f, 0.03f, 0.3f, 0.1f}), 0.03f},
                                    {Noise(0.03f, 0.25f, {0.001f, 0.01f, 0.2f, 0.015f}, 63)}});
    return {{"AUDIO_MOVE", std::move(move)}, {"AUDIO_FALL", std::move(fall)}, {"AUDIO_MATCH", std::move(match)}};
}

// The slicing game's sounds: the intro's gong (a low strike with inharmonic partials ringing out) and the
// wet squelch of a cut (a burst of low noise over a falling slap).
std::vector<std::pair<std::string, std::vector<float>>> SlicingSounds() {
    using engine::Waveform;
    constexpr float twoPi = 6.2831853f;
    const int gongLength = kRate * 2;
    std::vector<float> gong(static_cast<std::size_t>(gongLength));
    const float partials[][3] = {{110, 0.5f, 1.2f}, {165.7f, 0.28f, 1.8f}, {231.4f, 0.2f, 2.6f}, {297.2f, 0.12f, 3.4f}};
    for (int i = 0; i < gongLength; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        const float attack = std::min(1.0f, t / 0.004f);
        float v = 0;
        for (const auto& p : partials) v += p[1] * std::exp(-t * p[2]) * std::sin(twoPi * p[0] * t * (1 + 0.004f * std::sin(twoPi * 3 * t)));
        gong[static_cast<std::size_t>(i)] = std::clamp(attack * v, -1.0f, 1.0f);
    }
    engine::NoiseSettings n;
    n.seconds = 0.18f;
    n.amplitude = 0.5f;
    n.envelope = {0.002f, 0.05f, 0.35f, 0.08f};
    n.seed = 61;
    n.sampleRate = kRate;
    std::vector<float> wet = Mix({{engine::Synth::Noise("noise", n)}});
    // A running average takes the hiss out of the noise, leaving the wet part.
    float low = 0;
    for (float& v : wet) {
        low += 0.18f * (v - low);
        v = low * 2.2f;
    }
    std::vector<float> slap = Mix({{Sweep(Waveform::Sine, 420, 110, 0.16f, 0.45f, {0.002f, 0.05f, 0.4f, 0.06f})},
                                   {Sweep(Waveform::Triangle, 900, 300, 0.06f, 0.2f, {0.001f, 0.02f, 0.3f, 0.03f}), 0.02f}});
    std::vector<float> squelch(std::max(wet.size(), slap.size()), 0.0f);
    for (std::size_t i = 0; i < squelch.size(); ++i)
        squelch[i] = std::clamp((i < wet.size() ? wet[i] : 0) + (i < slap.size() ? slap[i] : 0), -1.0f, 1.0f);
    return {{"slicingGong", std::move(gong)}, {"slicingSquelch", std::move(squelch)}};
}

// The plank game's sounds: a light looping tune of plucked notes (each ends inside the loop, so its ends
// meet), footsteps, the creak of a plank growing, its thud as it lies down, the fall, the pet's pop as it
// appears, a plank dropping away, the three praise chimes and a crate cracking open.
std::vector<std::pair<std::string, std::vector<float>>> PlankSounds() {
    using engine::Waveform;
    const auto noise = &Noise;
    constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.26f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f;
    const float tune[] = {C5, E5, G5, E5, D5, G5, A5, G5};
    std::vector<Layer> loop;
    for (int i = 0; i < 8; ++i) {
        const float at = 0.5f * static_cast<float>(i);
        loop.push_back({Note(Waveform::Triangle, tune[i], 0.42f, 0.16f, {0.004f, 0.12f, 0.2f, 0.12f}), at});
        loop.push_back({Note(Waveform::Sine, tune[i] / 2, 0.42f, 0.1f, {0.01f, 0.15f, 0.3f, 0.12f}), at});
    }
    std::vector<float> background = Mix(loop);
    background.resize(static_cast<std::size_t>(kRate * 4), 0.0f);
    std::vector<float> walk = Mix({{noise(0.05f, 0.3f, {0.001f, 0.02f, 0.2f, 0.02f}, 61)},
                                   {Note(Waveform::Sine, 140, 0.06f, 0.3f, {0.001f, 0.02f, 0.2f, 0.03f})},
                                   {noise(0.05f, 0.25f, {0.001f, 0.02f, 0.2f, 0.02f}, 62), 0.2f},
                                   {Note(Waveform::Sine, 120, 0.06f, 0.3f, {0.001f, 0.02f, 0.2f, 0.03f}), 0.2f}});
    walk.resize(static_cast<std::size_t>(kRate * 2 / 5), 0.0f);
    std::vector<float> fall = Mix({{Sweep(Waveform::Sine, 900, 160, 0.9f, 0.3f, {0.01f, 0.2f, 0.7f, 0.2f})},
                                   {Sweep(Waveform::Triangle, 450, 90, 0.9f, 0.12f, {0.01f, 0.2f, 0.7f, 0.2f})}});
    std::vector<float> appear = Mix({{Sweep(Waveform::Sine, 300, 1200, 0.18f, 0.3f)},
                                     {Note(Waveform::Sine, C6, 0.25f, 0.2f), 0.12f}});
    std::vector<float> extrude = Mix({{Sweep(Waveform::Triangle, 180, 520, 1.2f, 0.12f, {0.02f, 0.1f, 0.9f, 0.1f})},
                                      {noise(1.2f, 0.05f, {0.02f, 0.1f, 0.8f, 0.1f}, 71)}});
    std::vector<float> layDown = Mix({{noise(0.12f, 0.45f, {0.001f, 0.04f, 0.2f, 0.06f}, 81)},
                                      {Sweep(Waveform::Sine, 150, 60, 0.2f, 0.5f, {0.001f, 0.05f, 0.3f, 0.1f})}});
    std::vector<float> plankFall = Mix({{Sweep(Waveform::Triangle, 500, 120, 0.5f, 0.18f)},
                                        {noise(0.1f, 0.3f, {0.001f, 0.03f, 0.2f, 0.05f}, 82), 0.45f}});
    std::vector<float> okay = Arpeggio({E5, G5}, 0.08f, 0.22f, 0.3f);
    std::vector<float> cool = Arpeggio({C5, E5, G5}, 0.07f, 0.25f, 0.3f);
    std::vector<float> perfect = Arpeggio({C5, E5, G5, C6}, 0.06f, 0.3f, 0.3f);
    std::vector<float> crush = Mix({{noise(0.08f, 0.55f, {0.001f, 0.02f, 0.3f, 0.04f}, 91)},
                                    {noise(0.06f, 0.45f, {0.001f, 0.02f, 0.3f, 0.03f}, 92), 0.07f},
                                    {Sweep(Waveform::Square, 220, 90, 0.15f, 0.15f, {0.001f, 0.04f, 0.3f, 0.06f})}});
    return {{"plankBackground", std::move(background)}, {"plankWalk", std::move(walk)},
            {"plankFall", std::move(fall)},             {"plankAppear", std::move(appear)},
            {"plankExtrude", std::move(extrude)},       {"plankLayDown", std::move(layDown)},
            {"plankDrop", std::move(plankFall)},        {"plankOkay", std::move(okay)},
            {"plankCool", std::move(cool)},             {"plankPerfect", std::move(perfect)},
            {"plankCrateCrush", std::move(crush)}};
}

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
    std::vector<std::uint8_t> bytes;
    auto u32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&bytes](const char* t) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // integer PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The reward reveal's sounds: the whoosh of a picture flying into its marker, the rattle of a gift box
// shaken open and its burst.
std::vector<std::pair<std::string, std::vector<float>>> PresenterSounds() {
    using engine::Waveform;
    const auto noise = &Noise;
    std::vector<float> whoosh = Mix({{noise(0.45f, 0.3f, {0.12f, 0.1f, 0.6f, 0.2f}, 111)},
                                     {Sweep(Waveform::Sine, 500, 1400, 0.45f, 0.16f, {0.1f, 0.1f, 0.6f, 0.2f})}});
    std::vector<Layer> rattle;
    for (int i = 0; i < 8; ++i)
        rattle.push_back({noise(0.04f, 0.35f, {0.001f, 0.01f, 0.3f, 0.02f}, 121 + static_cast<std::uint64_t>(i)),
                          0.075f * static_cast<float>(i)});
    std::vector<float> burst = Mix({{noise(0.3f, 0.55f, {0.001f, 0.05f, 0.3f, 0.2f}, 131)},
                                    {Sweep(Waveform::Sine, 220, 60, 0.3f, 0.5f, {0.001f, 0.05f, 0.3f, 0.15f})},
                                    {Note(Waveform::Sine, 1046.5f, 0.3f, 0.2f), 0.05f},
                                    {Note(Waveform::Sine, 1568.0f, 0.35f, 0.16f), 0.1f}});
    return {{"rewardWhoosh", std::move(whoosh)}, {"rewardRattle", Mix(rattle)}, {"rewardBurst", std::move(burst)}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    using engine::Waveform;
    // Pitches of the major scale around C5.
    constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f, E6 = 1318.5f;
    struct Sound {
        std::string name;
        std::vector<float> samples;
        int rate = kRate;
    };
    std::vector<Sound> sounds = {
        {"clickCommon", Click(1400)},
        {"buttonClick", Click(1100)},
        {"toggleOn", Mix({{Sweep(Waveform::Triangle, 700, 1400, 0.09f, 0.4f)}})},
        {"toggleOff", Mix({{Sweep(Waveform::Triangle, 1400, 700, 0.09f, 0.4f)}})},
        {"success", Arpeggio({E5, A5}, 0.08f, 0.22f, 0.35f)},
        {"mistake", Mix({{Sweep(Waveform::Square, 320, 180, 0.16f, 0.16f)},
                         {Sweep(Waveform::Square, 240, 140, 0.22f, 0.16f), 0.12f}})},
        {"completed", Arpeggio({C5, E5, G5, C6}, 0.09f, 0.35f, 0.3f)},
        {"levelUp", Mix({{Sweep(Waveform::Sine, 400, 1600, 0.25f, 0.25f)},
                         {Note(Waveform::Sine, G5, 0.4f, 0.3f), 0.22f},
                         {Note(Waveform::Sine, C6, 0.45f, 0.3f), 0.32f},
                         {Note(Waveform::Sine, E6, 0.6f, 0.28f), 0.42f}})},
    };
    // Each activity's pool of babble, each phrase with its own seed, length and pitch.
    struct PhrasePool {
        const char* activity;
        std::uint64_t seed;
        float pitchHz;
    };
    for (const PhrasePool& pool : {PhrasePool{"Feeding", 101, 430}, PhrasePool{"Squishing", 202, 470},
                                   PhrasePool{"Customization", 303, 450}, PhrasePool{"Washing", 404, 410}})
        for (int i = 0; i < 3; ++i)
            sounds.push_back({std::string("phrase") + pool.activity + std::to_string(i + 1),
                              Sounds::PetVoice::Phrase(pool.seed + static_cast<std::uint64_t>(i), 2 + (i + pool.seed) % 3,
                                                       pool.pitchHz * (1 + 0.06f * static_cast<float>(i))),
                              Sounds::PetVoice::kRate});
    for (auto& [name, samples] : SquishingSounds()) sounds.push_back({name, std::move(samples)});
    sounds.push_back({"chewing", Sounds::PetVoice::Chewing(7), Sounds::PetVoice::kRate});
    for (int i = 0; i < 3; ++i)
        sounds.push_back({"musicDay" + std::to_string(i + 1), Sounds::PetMusic::DayTrack(i), Sounds::PetMusic::kRate});
    sounds.push_back({"musicSleep", Sounds::PetMusic::Lullaby(), Sounds::PetMusic::kRate});
    sounds.push_back({"burnerLoop", BurnerLoop(22050), 22050});
    sounds.push_back({"showerLoop", ShowerLoop(22050), 22050});
    for (int i = 0; i < 3; ++i) sounds.push_back({"bubblePop" + std::to_string(i + 1), BubblePop(22050, i), 22050});
    for (auto& [name, samples] : GardenSounds()) sounds.push_back({name, std::move(samples)});
    for (auto& [name, samples] : StairSounds()) sounds.push_back({name, std::move(samples)});
    for (auto& [name, samples] : SnakeSounds(22050))
        sounds.push_back({name, std::move(samples), name == "snakeTurn" || name == "snakeCollision" ? kRate : 22050});
    for (auto& [name, samples] : BubbleGameSounds()) sounds.push_back({name, std::move(samples)});
    for (auto& [name, samples] : SlicingSounds()) sounds.push_back({name, std::move(samples)});
    for (auto& [name, samples] : PlankSounds()) sounds.push_back({name, std::move(samples)});
    for (auto& [name, samples] : PresenterSounds()) sounds.push_back({name, std::move(samples)});
    // The dance tracks, each with its beat sheet beside it.
    int failures = 0;
    for (int i = 0; i < Sounds::DanceMusic::kTracks; ++i) {
        Sounds::DanceMusic::Track track = Sounds::DanceMusic::Make(i);
        const std::string name = "danceTrack" + std::to_string(i + 1);
        const auto sheet = folder / (name + ".beats.json");
        std::ofstream out(sheet, std::ios::binary | std::ios::trunc);
        out << Sounds::DanceMusic::BeatSheet(track);
        if (!out) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", sheet.c_str());
            ++failures;
        }
        sounds.push_back({name, std::move(track.samples), Sounds::DanceMusic::kRate});
    }

    for (const auto& [name, samples, rate] : sounds) {
        const auto path = folder / (name + ".wav");
        if (!WriteWav(path, samples, rate)) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n", path.c_str());
    }
    return failures == 0 ? 0 : 1;
}
