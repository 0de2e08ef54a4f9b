#pragma once
// Sizes in the 1080x1920 reference units every canvas of the game is scaled from.
#include "engine/core/Vector2.h"

namespace UI::Kit::Style {

struct Metrics {
    static constexpr engine::Vector2 ReferenceResolution{1080, 1920};
    static constexpr float ReferenceMatch = 0.5f;

    static constexpr int PanelRadius = 48;
    static constexpr int CardRadius = 32;
    static constexpr int ButtonRadius = 40;
    static constexpr float Margin = 60;  // from a panel's edge to its content
    static constexpr float Gap = 24;     // between items
    static constexpr float ShadowDrop = 14;

    static constexpr float ButtonHeight = 130;
    static constexpr float IconButton = 150;  // a round emoji button's diameter
    static constexpr float BarHeight = 44;

    static constexpr int TitleSize = 72;
    static constexpr int HeadingSize = 48;
    static constexpr int BodySize = 40;
    static constexpr int CaptionSize = 34;
    static constexpr int ButtonTextSize = 46;
    static constexpr int EmojiSize = 96;

    // The UI camera's world unit in reference units (a tenth of the reference height), for the offsets
    // the interface states in world units.
    static constexpr float WorldUnit = 192;
};

}  // namespace UI::Kit::Style
