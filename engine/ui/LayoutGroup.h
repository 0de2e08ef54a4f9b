#pragma once
// Base of the groups that place an object's children: padding inside the rect, and where children
// that need less room than there is sit (childAlignment). Children inactive or ignoring layout are
// skipped. A group drives its children's anchors to its top-left corner and sets their positions (and
// sizes, where it controls them) in every layout pass.
#include <cstdint>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutController {
public:
    RectOffset GetPadding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor GetChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return totalMin_[0]; }
    float GetPreferredWidth() const override { return totalPreferred_[0]; }
    float GetFlexibleWidth() const override { return totalFlexible_[0]; }
    float GetMinHeight() const override { return totalMin_[1]; }
    float GetPreferredHeight() const override { return totalPreferred_[1]; }
    float GetFlexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform* Rect() const;
    const std::vector<RectTransform*>& Children() const { return children_; }
    float PaddingOnAxis(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of that size (padding excluded) starts, from the left or top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the child alignment along the axis (from the left, from the top).
    float GetAlignmentOnAxis(int axis) const;
    // pos is from the left (axis 0) or the top (axis 1) of the group's rect.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectGeneration_ = 0;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
