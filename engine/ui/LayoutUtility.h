#pragma once
// What the layout elements on one object say about its size. Among the enabled elements the highest
// layout priority with an opinion (a value >= 0) wins, the larger value among equals; with no opinion
// the size is 0. The preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    // axis 0: width, 1: height.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // Minimum, preferred and flexible size on one axis in one look at the elements.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
    // True when an enabled element on the object asks its parent's group to leave it alone.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
