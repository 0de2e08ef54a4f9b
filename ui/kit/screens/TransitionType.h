#pragma once

namespace UI::Kit::Screens {

// When a fading screen runs its fade.
enum class TransitionType {
    InAppearingOutDisappear,  // in when pushed, out when popped; covered, it is switched off
    InOutOnActivity,          // in each time it becomes active, out each time it is covered
};

}  // namespace UI::Kit::Screens
