#pragma once
// Shared by a fridge's items: one press is handled at a time, so a double tap or two items tapped
// together never pay twice or open two melting screens.
namespace UI::Screens::Fridge {

struct SubstancePressGate {
    bool busy = false;
};

}  // namespace UI::Screens::Fridge
