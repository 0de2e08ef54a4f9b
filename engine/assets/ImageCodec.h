#pragma once
// PNG in and out of memory through SDL_image. Safe to call from worker threads.
#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/ImageData.h"

namespace engine {

class ImageCodec {
public:
    // Any format SDL_image reads (PNG above all), converted to RGBA8. Throws std::runtime_error with the
    // decoder's reason for bytes it cannot decode.
    static ImageData DecodePng(std::span<const std::uint8_t> bytes);
    static ImageData DecodePng(std::string_view bytes);
    // Throws std::invalid_argument for an image whose size and pixel count disagree.
    static std::string EncodePng(const ImageData& image);
};

}  // namespace engine
