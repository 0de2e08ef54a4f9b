#pragma once
// The game's one palette: every colour a screen shows comes from here.
#include "engine/core/Color.h"

namespace UI::Kit::Style {

struct Palette {
    static constexpr engine::Color Ink{0.24f, 0.2f, 0.33f, 1};          // titles and body text
    static constexpr engine::Color Muted{0.52f, 0.48f, 0.6f, 1};        // secondary text
    static constexpr engine::Color Surface{1, 1, 1, 1};                 // cards
    static constexpr engine::Color SurfaceTint{0.99f, 0.94f, 0.9f, 1};  // a card's header band
    static constexpr engine::Color Accent{0.98f, 0.49f, 0.58f, 1};      // primary buttons
    static constexpr engine::Color AccentDeep{0.88f, 0.36f, 0.48f, 1};  // shadows under accents
    static constexpr engine::Color OnAccent{1, 1, 1, 1};                // text on accents
    static constexpr engine::Color Track{0.93f, 0.91f, 0.95f, 1};       // round secondary buttons, tracks
    static constexpr engine::Color Backdrop{0.1f, 0.05f, 0.15f, 0.55f}; // dims what a modal covers
    static constexpr engine::Color Shadow{0.35f, 0.22f, 0.35f, 0.18f};  // soft drop shadows
};

}  // namespace UI::Kit::Style
