#pragma once
// Generated white art, tinted by the graphic that shows it; each made once per size. Rounded rects and
// circles come from the engine's UI sprites; these are the kit's own shapes.
#include <memory>

#include "engine/render/Sprite.h"

namespace UI::Kit::Style {

class KitArt {
public:
    // A pill of exactly the bar's proportions, so a horizontal fill cuts it without stretching its ends.
    static std::shared_ptr<engine::Sprite> Pill(int width, int height);
    // A circle outline, for radial bars and their tracks.
    static std::shared_ptr<engine::Sprite> Ring(int diameter, int thickness);
    // A rounded rectangle whose edge fades out over `blur` pixels; draw it Sliced under a card.
    static std::shared_ptr<engine::Sprite> SoftShadow(int radius, int blur);
    // The rim of a rounded rectangle, `thickness` pixels wide; draw it Sliced over a frosted panel.
    static std::shared_ptr<engine::Sprite> RoundedOutline(int radius, int thickness);
    // A soft four-pointed star for sparkles.
    static std::shared_ptr<engine::Sprite> Sparkle(int size);
    // A diagonal band of light across a transparent texture, for a glint sweeping a button.
    static std::shared_ptr<engine::Texture2D> GlintTexture();
    // A tile of one soft dot that repeats, for scrolling pattern backgrounds.
    static std::shared_ptr<engine::Texture2D> DotPattern();
};

}  // namespace UI::Kit::Style
