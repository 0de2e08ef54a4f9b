#pragma once

namespace engine {
class RectTransform;
}

namespace Utils::Extensions {

// Offset setters for rectangles that stretch over their parent in both directions; a rectangle that does
// not is left as it is.
class RectTransformExtensions {
public:
    // The x anchors span the parent exactly (0 to 1).
    static bool IsVerticalStretched(const engine::RectTransform& rect);
    // The y anchors span the parent exactly (0 to 1).
    static bool IsHorizontallyStretched(const engine::RectTransform& rect);

    static void SetLeftOffset(engine::RectTransform& rect, float left);
    static void SetRightOffset(engine::RectTransform& rect, float right);
    static void SetTopOffset(engine::RectTransform& rect, float top);
    static void SetBottomOffset(engine::RectTransform& rect, float bottom);
};

}  // namespace Utils::Extensions
