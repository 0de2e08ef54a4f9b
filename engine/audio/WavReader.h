#pragma once
// Decodes RIFF/WAVE bytes to interleaved floats. Unknown chunks are skipped; a file that lies about its
// sizes is rejected rather than read past its end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavReader {
public:
    struct Result {
        std::vector<float> samples;  // interleaved
        int channels = 0;
        int frequency = 0;
    };

    // nullopt with a one-line reason in error.
    static std::optional<Result> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
