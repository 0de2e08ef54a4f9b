#pragma once
// The context arrows' canvas over the need screens, built from the UI kit: a round arrow on each side of
// the pet, and the tutorial's right arrow over the right one, off until the tutorial shows it.
#include "home/contexts/switchpanel/ContextSwitchPanel.h"

class ContextSwitchPanelPrefab {
public:
    // Beside the bottom panel's gauges: over the need screens (5), under the root screens (10).
    static constexpr int kSortingOrder = 7;
    static constexpr float kArrowSize = 112;
    static constexpr float kEdgeInset = 16;
    // Far enough out that a hidden arrow is wholly off the screen.
    static constexpr float kSlideDistance = kArrowSize + 2 * kEdgeInset;

    static ContextSwitchPanel* Create();
};
