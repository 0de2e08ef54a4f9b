#pragma once
// PNG (or JPEG) bytes into a Texture2D, on any thread; the GPU copy is made at the first draw. Bytes
// from outside can be held to a size before anything is decoded: the header's dimensions are read
// first, so a small file claiming a huge picture is refused without allocating it.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureDecoder {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Limits {
        int maxSide = 4096;
        long long maxPixels = 4096LL * 4096;
    };

    // Throws std::runtime_error with the reason.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes);
    // Only PNG and JPEG, within the limits.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes, const Limits& limits);
    // The dimensions a PNG or JPEG header states; nothing for other bytes.
    static std::optional<Size> PeekSize(std::string_view bytes);
};

}  // namespace engine
