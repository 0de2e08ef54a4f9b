/*
 * Registers as a layout controller while enabled and sizes its own rect from ratio_. The
 * horizontal pass handles the modes that set the width or both sides; the vertical pass only
 * derives height from the current width.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void AspectRatioFitter::OnEnable() {
    RectTransform::Ensure(GetGameObject());
    UiSystem::Current().AddLayoutController(this, this);
}

void AspectRatioFitter::OnDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (auto* ui = UiSystem::Find()) ui->RemoveLayoutController(this);
}

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    switch (mode_) {
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->GetSize().y * ratio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rt->ParentRect();
            const Vector2 ps = parent ? parent->GetSize() : Vector2::Zero();
            // For a 200x100 parent and ratio 1, fitting goes by height and gives 100x100;
            // enveloping goes by width and gives 200x200.
            const bool byHeight = (ps.y * ratio_ < ps.x) == (mode_ == AspectMode::FitInParent);
            const Vector2 size = byHeight ? Vector2(ps.y * ratio_, ps.y) : Vector2(ps.x, ps.x / ratio_);
            rt->SetAnchors({0, 0}, {1, 1});
            // With stretched anchors the size delta is relative to the parent, so 100x100 inside
            // 200x100 is stored as (-100, 0).
            rt->SetSizeDelta(size - ps);
            rt->SetAnchoredPosition({0, 0});
            break;
        }
        default:
            break;
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    if (mode_ != AspectMode::WidthControlsHeight) return;
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (rt) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->GetSize().x / ratio_);
}

}  // namespace engine
