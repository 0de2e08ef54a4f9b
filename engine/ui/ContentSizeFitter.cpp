/*
 * Registers with the UI system while enabled; each layout call then resizes the object's own rect
 * along one axis through Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    // The rect has to exist before a layout pass can reach this controller.
    RectTransform::Ensure(GetGameObject());
    UiSystem::Current().AddLayoutController(this, this);
}

void ContentSizeFitter::OnDisable() {
    // Uses Find and tests for null, so disabling also works when there is no UI system.
    if (auto* ui = UiSystem::Find()) ui->RemoveLayoutController(this);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // Leaves the size set by hand or by others untouched.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace engine
