/*
 * Lays children out in a line, with one routine for both axes of rows and columns. CalcAlongAxis
 * measures the children, stores their sizes per axis and reports the totals; SetChildrenAlongAxis
 * later reads those sizes and totals to place them. Measuring must therefore come first on each
 * axis, with the same child list.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis) const {
    Sizes s{0, 0, 0};
    if (!control_[axis]) {
        // A child whose size is not controlled counts with its current size as both minimum and
        // preferred, so it cannot shrink.
        s.min = s.preferred = child->GetSize()[axis];
    } else {
        LayoutUtility::GetSizes(child, axis, s.min, s.preferred, s.flexible);
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = PaddingOnAxis(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when this axis runs across the line: x in a column, y in a row. Across, the largest
    // child decides the total; along the line, sizes and gaps add up.
    const bool across = isVertical ^ (axis == 1);
    const auto& children = Children();
    auto& sizes = sizes_[axis];
    sizes.clear();
    for (const RectTransform* child : children) {
        const Sizes s = GetChildSizes(child, axis);
        sizes.push_back(s);
        const float min = s.min, preferred = s.preferred, flexible = s.flexible;
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a gap after every child, one too many.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Rect()->GetSize()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical ^ (axis == 1);
    const auto& children = Children();
    const auto& sizes = sizes_[axis];
    if (sizes.size() != children.size()) return;  // placed before being measured: not in a layout pass
    if (across) {
        const float inner = size - PaddingOnAxis(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const auto [min, preferred, flexible] = sizes[i];
            // With 80 inside the padding, minimum 20 and preferred 50, an inflexible child gets 50
            // and a flexible one 80. The inner max keeps the upper bound from falling below the
            // minimum, which std::clamp requires.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control_[axis])
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis, start + (required - child->GetSize()[axis]) * alignment);
        }
        return;
    }
    float pos = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Spare room either shifts the whole line by its alignment or, if any child is flexible, is
    // shared by weight: 60 spare over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingOnAxis(axis));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float shrink = 0;
    // The check avoids dividing by zero. With minimum 100, preferred 200 and size 150 the factor
    // is 0.5, so each child ends halfway between its own two sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        shrink =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const auto [min, preferred, flexible] = sizes[i];
        const float childSize = min + (preferred - min) * shrink + flexible * flexibleMultiplier;
        if (control_[axis])
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - child->GetSize()[axis]) * alignment);
        // Advances by the slot, not by the child's own size, so an uncontrolled child that is
        // smaller or larger does not move the ones after it.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
