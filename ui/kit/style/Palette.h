#pragma once
// The game's one palette: every colour a screen shows comes from here, one colour per need.
#include "engine/core/Color.h"

namespace UI::Kit::Style {

struct Palette {
    static constexpr engine::Color Ink{0.24f, 0.2f, 0.33f, 1};              // titles and body text
    static constexpr engine::Color Muted{0.52f, 0.48f, 0.6f, 1};            // secondary text
    static constexpr engine::Color Surface{1, 1, 1, 1};                     // cards
    static constexpr engine::Color SurfaceTint{0.99f, 0.94f, 0.9f, 1};      // a card's header band
    static constexpr engine::Color Page{0.99f, 0.94f, 0.9f, 1};             // behind every panel
    static constexpr engine::Color Splash{0.98f, 0.86f, 0.78f, 1};          // behind the start-up splash
    static constexpr engine::Color PageBlobWarm{1.0f, 0.84f, 0.84f, 0.7f};  // soft shapes on the page
    static constexpr engine::Color PageBlobCool{0.84f, 0.9f, 1.0f, 0.8f};
    static constexpr engine::Color Well{0.97f, 0.96f, 0.98f, 1};     // lists and insets inside a card
    static constexpr engine::Color BadgeWarm{1.0f, 0.93f, 0.9f, 1};  // round icon plates, alternating
    static constexpr engine::Color BadgeCool{0.92f, 0.95f, 1.0f, 1};
    static constexpr engine::Color Accent{0.98f, 0.49f, 0.58f, 1};      // primary buttons
    static constexpr engine::Color AccentDeep{0.88f, 0.36f, 0.48f, 1};  // shadows under accents, figures
    static constexpr engine::Color OnAccent{1, 1, 1, 1};                // text on accents
    static constexpr engine::Color OnAccentSoft{1, 1, 1, 0.88f};        // secondary text on accents
    static constexpr engine::Color Track{0.93f, 0.91f, 0.95f, 1};       // round secondary buttons, tracks
    static constexpr engine::Color Fill{0.45f, 0.8f, 0.55f, 1};         // progress, "on" switches
    static constexpr engine::Color CoinGold{1.0f, 0.76f, 0.2f, 1};      // prices and coin counts
    static constexpr engine::Color CoinGoldDeep{0.82f, 0.55f, 0.08f, 1};
    static constexpr engine::Color Danger{0.92f, 0.3f, 0.3f, 1};               // count badges, warnings
    static constexpr engine::Color Disabled{0.78f, 0.76f, 0.82f, 1};           // switched off, unavailable
    static constexpr engine::Color Sparkle{1.0f, 0.97f, 0.75f, 1};             // glints and sparkles
    static constexpr engine::Color Glint{1, 1, 1, 0.55f};                      // the light sweeping a button
    static constexpr engine::Color Backdrop{0.1f, 0.07f, 0.12f, 0.3f};         // dims what a modal covers
    static constexpr engine::Color LoaderBackdrop{0.1f, 0.05f, 0.15f, 0.45f};  // under the loading wheel
    static constexpr engine::Color Night{0.04f, 0.03f, 0.12f, 1};       // the room with its light off
    static constexpr engine::Color BlurTint{0.9f, 0.86f, 1.0f, 0.7f};   // tints and frosts a blurred backdrop
    static constexpr engine::Color ModalBlurTint{1, 1, 1, 0.9f};        // frosts, barely, what a modal covers
    static constexpr engine::Color FrostRim{1, 1, 1, 0.9f};             // the edge of a frosted panel
    static constexpr engine::Color Shadow{0.35f, 0.22f, 0.35f, 0.18f};  // soft drop shadows
    static constexpr engine::Color ShadowFaint{0.35f, 0.22f, 0.35f, 0.12f};
    static constexpr engine::Color Blocker{0, 0, 0, 0};  // catches touches, shows nothing
    static constexpr engine::Color EmojiShown{1, 1, 1, 1};   // an emoji icon in its own colours
    static constexpr engine::Color EmojiHidden{1, 1, 1, 0};  // an emoji icon faded out, keeping its place
    static constexpr engine::Color TabPlate{1.0f, 0.84f, 0.87f, 1};  // under the chosen tab's icon
    static constexpr engine::Color PetSkin{0.55f, 0.78f, 0.98f, 1};  // the pet's first body colour, on stand-ins
    // The need gauges: a full need in its own colour, a low one warning, an empty one in danger.
    static constexpr engine::Color NeedMood{1.0f, 0.62f, 0.25f, 1};
    static constexpr engine::Color NeedSatiety{0.45f, 0.8f, 0.4f, 1};
    static constexpr engine::Color NeedHygiene{0.35f, 0.7f, 0.98f, 1};
    static constexpr engine::Color NeedEnergy{0.98f, 0.8f, 0.2f, 1};
    static constexpr engine::Color NeedLow{1.0f, 0.55f, 0.35f, 1};
};

}  // namespace UI::Kit::Style
