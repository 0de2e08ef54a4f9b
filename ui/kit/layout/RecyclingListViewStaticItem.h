#pragma once
// Marks an item of a recycling list that is never recycled; it carries nothing of its own.
#include "engine/core/Component.h"

namespace UI::Kit::Layout {

class RecyclingListViewStaticItem final : public engine::Component {};

}  // namespace UI::Kit::Layout
