/*
 * Sets one edge of a rectangle at a time, by reading the minimum or maximum offset, replacing one
 * component and writing the pair back. Every setter first asks IsStretched, which needs both axes
 * anchored from 0 to 1, and otherwise returns without a change.
 */
#include "foundation/utils/extensions/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace Utils::Extensions {
namespace {

bool IsStretched(const engine::RectTransform& rect) {
    return RectTransformExtensions::IsVerticalStretched(rect) &&
           RectTransformExtensions::IsHorizontallyStretched(rect);
}

}  // namespace

bool RectTransformExtensions::IsVerticalStretched(const engine::RectTransform& rect) {
    // Compared exactly: an anchor of 0.999 already counts as not stretched.
    return rect.GetAnchorMax().x == 1.0f && rect.GetAnchorMin().x == 0.0f;
}

bool RectTransformExtensions::IsHorizontallyStretched(const engine::RectTransform& rect) {
    return rect.GetAnchorMax().y == 1.0f && rect.GetAnchorMin().y == 0.0f;
}

void RectTransformExtensions::SetLeftOffset(engine::RectTransform& rect, float left) {
    if (!IsStretched(rect)) return;
    engine::Vector2 offset = rect.GetOffsetMin();
    offset.x = left;
    rect.SetOffsetMin(offset);
}

void RectTransformExtensions::SetRightOffset(engine::RectTransform& rect, float right) {
    if (!IsStretched(rect)) return;
    engine::Vector2 offset = rect.GetOffsetMax();
    // The inset counts inwards from the right edge, so 20 is stored as -20.
    offset.x = -right;
    rect.SetOffsetMax(offset);
}

void RectTransformExtensions::SetTopOffset(engine::RectTransform& rect, float top) {
    if (!IsStretched(rect)) return;
    engine::Vector2 offset = rect.GetOffsetMax();
    offset.y = -top;
    rect.SetOffsetMax(offset);
}

void RectTransformExtensions::SetBottomOffset(engine::RectTransform& rect, float bottom) {
    if (!IsStretched(rect)) return;
    engine::Vector2 offset = rect.GetOffsetMin();
    offset.y = bottom;
    rect.SetOffsetMin(offset);
}

}  // namespace Utils::Extensions
