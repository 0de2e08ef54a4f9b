#pragma once
// The kit's building blocks for screens made in code, all in the palette's colours and the metrics'
// reference units. Each builds under the parent it is given and returns the piece's main component.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextMesh.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UI::Kit::Buttons {
class ToggleButton;
}

namespace UI::Kit::Style {

class KitBuilders {
public:
    // Anchors, pivot, position and size in one call.
    static engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax, engine::Vector2 pivot,
                                        engine::Vector2 position, engine::Vector2 size);
    // A white rounded panel on a soft shadow, stretched over the parent with these insets.
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, float left, float bottom,
                                float right, float top);
    // A smaller rounded card of a given colour, centred, of the given size.
    static engine::Image* Card(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Color color);
    static engine::Button* PrimaryButton(const std::string& name, engine::Transform* parent,
                                         const std::string& label);
    static engine::Button* SecondaryButton(const std::string& name, engine::Transform* parent,
                                           const std::string& label);
    // A round plate with a colour emoji on it (child "Icon").
    static engine::Button* EmojiIconButton(const std::string& name, engine::Transform* parent, char32_t emoji,
                                           engine::Color plate);
    // An emoji as an image (the sprite comes from the emoji font's raster).
    static engine::Image* EmojiImage(const std::string& name, engine::Transform* parent, char32_t emoji,
                                     float size);
    static engine::Text* Title(const std::string& name, engine::Transform* parent, const std::string& text,
                               engine::Color color);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               int fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // An on/off switch: a pill track in the "on" or "off" colour with a knob that slides to its side on
    // each flip. After setting its state without a click, call SnapSwitchKnob.
    static Buttons::ToggleButton* Switch(const std::string& name, engine::Transform* parent, bool on);
    static void SnapSwitchKnob(Buttons::ToggleButton* toggle);
    // A horizontal pill bar of this size: the track (returned's parent) and the fill (returned), empty.
    static engine::Image* PillBar(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Color fill);
    // A full-screen page: a stretched root in the page colour (the screen's component goes on it) and a
    // "SafeArea" child inside the notch and the rounded corners, where the content goes.
    struct PageParts {
        engine::RectTransform* root = nullptr;
        engine::Transform* content = nullptr;
    };
    static PageParts Page(const std::string& name, engine::Transform* parent);
};

}  // namespace UI::Kit::Style
