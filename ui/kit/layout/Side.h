/*
 * Names the four edges and pairs one with its factor.
 */
#pragma once

namespace UI::Kit::Layout {

enum class Side { Top, Left, Right, Bottom };

struct SideSizeMultiplier {
    Side side = Side::Top;
    float multiplier = 1;
};

}  // namespace UI::Kit::Layout
