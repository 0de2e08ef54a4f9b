#pragma once

namespace UI::Kit::Buttons {

// How a toggle shows its state.
enum class SwitchVariants { Sprite, Color };

}  // namespace UI::Kit::Buttons
