/*
 * Names the praise words, numbered from zero, that a bubble can carry.
 */
#pragma once

namespace UI::Components::DisappearingBubble {

enum class BubbleText : int { Cool = 0, Okay = 1, Perfect = 2 };

}  // namespace UI::Components::DisappearingBubble
