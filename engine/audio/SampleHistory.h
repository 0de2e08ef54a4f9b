#pragma once
// The latest output of a source or of the master bus, per channel, for output-data and spectrum reads.
// Storage is allocated on the first write, so sources that never play cost nothing.
#include <vector>

namespace engine {

class SampleHistory {
public:
    static constexpr int kCapacity = 16384;  // frames; the largest spectrum (8192 bins) reads twice that

    explicit SampleHistory(int channels) : channels_(channels) {}

    void Write(const float* interleaved, int frames);
    // Silence is written too, so a stopped source reads as zeros; once all is silent it costs nothing.
    void WriteSilence(int frames);
    // The latest count samples of a channel, oldest first; zeros where nothing was written yet.
    void Read(float* out, int count, int channel) const;
    int Channels() const { return channels_; }

private:
    int channels_;
    std::vector<float> data_;  // planar: channel c at [c * kCapacity, (c + 1) * kCapacity)
    int write_ = 0;
    int silent_ = kCapacity;
};

}  // namespace engine
