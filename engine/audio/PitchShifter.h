#pragma once
// Pitch shift that keeps the tempo, over SoundTouch. It delays the signal by its processing latency
// (about 70 to 100 ms at 48 kHz) and plays silence while that first fills.
#include <memory>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

class PitchShifter {
public:
    PitchShifter(int sampleRate, int channels);
    ~PitchShifter();
    PitchShifter(const PitchShifter&) = delete;
    PitchShifter& operator=(const PitchShifter&) = delete;

    void SetPitch(float ratio);
    float GetPitch() const { return pitch_; }
    // Replaces frames of interleaved audio with the shifted signal.
    void Process(float* interleaved, int frames);

private:
    std::unique_ptr<soundtouch::SoundTouch> touch_;
    int channels_;
    float pitch_ = 1.0f;
};

}  // namespace engine
