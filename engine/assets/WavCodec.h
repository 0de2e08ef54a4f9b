#pragma once
// WAV files (PCM, float or the formats SDL reads) to float samples, keeping rate and channel count.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/PcmData.h"

namespace engine {

class WavCodec {
public:
    // Throws std::runtime_error with SDL's reason for data it cannot read.
    static PcmData Decode(std::span<const std::uint8_t> bytes);
    static PcmData Decode(std::string_view bytes);
};

}  // namespace engine
