/*
 * Gathers the children that take part in layout and converts positions measured from the group's
 * top-left corner into anchored ones. The horizontal input step rebuilds the child list, so it has
 * to run before a step that reads Children().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::OnEnable() {
    RectTransform::Ensure(GetGameObject());
    UiSystem::Current().AddLayoutController(this, this);
}

void LayoutGroup::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->RemoveLayoutController(this);
}

RectTransform* LayoutGroup::Rect() const {
    // The lookup, even a null result, is kept until the generation changes.
    if (rectGeneration_ != UiComponent::Generation()) {
        rect_ = GetGameObject()->GetComponent<RectTransform>();
        rectGeneration_ = UiComponent::Generation();
    }
    return rect_;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    const Transform* t = GetTransform();
    const RectTransform* own = Rect();
    if (!own) return;
    for (int i = 0; i < t->GetChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->GetGameObject();
        if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
        RectTransform* rt = own->ChildRect(i);
        if (!rt || LayoutUtility::IgnoresLayout(rt)) continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Read as row * 3 + column: 5 gives 1 across and 0.5 down.
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = Rect()->GetSize()[axis];
    // Negative when the content is too big; centred content then sticks out equally on both sides.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->GetSizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 d = child->GetSizeDelta();
    d[axis] = size;
    Vector2 p = child->GetAnchoredPosition();
    // Anchored y points up while pos runs down: pos 30, size 50 and pivot 0.5 give -30 - 25 = -55.
    p[axis] = axis == 0 ? pos + size * child->GetPivot().x : -pos - size * (1 - child->GetPivot().y);
    child->SetLayout({0, 1}, {0, 1}, d, p);
}

}  // namespace engine
