#pragma once
// Item pictures drawn from the system's colour emoji font until art exists: one glyph on a square,
// transparent texture, optionally flattened to a one-colour silhouette for a drop shadow.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class EmojiSprite {
public:
    // The first code point of the UTF-8 text; nullptr (and a logged warning) when the font or the glyph
    // is missing. With a silhouette colour every pixel takes that colour, its alpha scaled by the glyph's.
    // A pixel size above 0 scales the square to that side; 0 keeps the font's own size.
    static std::shared_ptr<Texture2D> RenderTexture(std::string_view utf8,
                                                    std::optional<Color> silhouette = std::nullopt,
                                                    int pixelSize = 0);
    static std::shared_ptr<Texture2D> RenderTexture(char32_t codePoint,
                                                    std::optional<Color> silhouette = std::nullopt,
                                                    int pixelSize = 0);
    // The texture as a sprite named after the text, pivot in the middle; nullptr as above.
    static std::shared_ptr<Sprite> Create(std::string_view utf8,
                                          std::optional<Color> silhouette = std::nullopt,
                                          float pixelsPerUnit = 100.0f);
};

}  // namespace engine
