#pragma once
// Generated sprites for UI until art exists: a white rounded rectangle for nine-slicing (panels,
// buttons, bar frames) and a white circle. Tint them with the graphic's colour. Made once per size.
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

class UiSprites {
public:
    // A (2 * radius + 2) pixel square with the border at the radius; draw it Sliced.
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    static std::shared_ptr<Sprite> Circle(int diameter);
    // The colour emoji of one code point on a square of that side; nullptr (logged once per code point and
    // size) when the emoji font lacks it. Kept per code point and size.
    static std::shared_ptr<Sprite> Emoji(char32_t codePoint, int pixelSize = 96);
};

}  // namespace engine
