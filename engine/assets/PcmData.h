#pragma once
// Decoded audio: interleaved float samples in [-1, 1].
#include <vector>

namespace engine {

struct PcmData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // frames * channels

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

}  // namespace engine
