#pragma once
// Placeholder sounds made in code until recorded ones exist: tones, chirps, noise bursts and drum loops,
// as mono clips. The same arguments always give the same samples. Bad arguments are logged and give
// nullptr.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

// Seconds, and the sustain level as a fraction of the peak. Attack and release shrink proportionally
// when the sound is shorter than both together.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
};

struct ToneSettings {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;  // Hz, below half the sample rate
    float seconds = 0.25f;     // up to 60
    float amplitude = 0.5f;    // peak, 0..1
    Envelope envelope{};
    int sampleRate = 44100;  // 8000..192000
};

struct NoiseSettings {
    float seconds = 0.2f;
    float amplitude = 0.5f;
    Envelope envelope{0.002f, 0.05f, 0.3f, 0.1f};
    std::uint32_t seed = 1;
    int sampleRate = 44100;
};

// One character per step: 'x' a hit, 'X' an accented hit, anything else a rest. The loop is as long as
// the longer row; hits ringing past the end wrap to the start, so the clip loops seamlessly.
struct DrumPattern {
    std::string kick = "x...x...x...x...";
    std::string hat = "..x...x...x...x.";
    int stepsPerBeat = 4;
};

class Synth {
public:
    static std::shared_ptr<AudioClip> Tone(std::string name, const ToneSettings& tone);
    // A sweep from tone.frequency to endFrequency, exponential so each octave takes the same time.
    static std::shared_ptr<AudioClip> Chirp(std::string name, const ToneSettings& tone, float endFrequency);
    static std::shared_ptr<AudioClip> Noise(std::string name, const NoiseSettings& noise);
    static std::shared_ptr<AudioClip> DrumLoop(std::string name, float bpm, const DrumPattern& pattern = {},
                                               int sampleRate = 44100);
};

}  // namespace engine
