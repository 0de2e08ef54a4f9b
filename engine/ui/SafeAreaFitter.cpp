/*
 * Turns the screen's safe area into anchors as fractions of the screen, with zero offsets, so the
 * result does not depend on the canvas scale. Enabling registers it as a layout controller, and
 * the horizontal pass does the work for both axes.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SafeAreaFitter::OnEnable() {
    RectTransform::Ensure(GetGameObject());
    UiSystem::Current().AddLayoutController(this, this);
}

void SafeAreaFitter::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->RemoveLayoutController(this);
}

void SafeAreaFitter::SetLayoutHorizontal() {
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Also keeps the divisions below from dividing by zero.
    if (!rt || w <= 0 || h <= 0) return;
    const Rect safe = Screen::SafeArea();
    const Vector2 min(safe.XMin() / w, safe.YMin() / h), max(safe.XMax() / w, safe.YMax() / h);
    // Writes only values that differ, so an unchanged safe area leaves the rect untouched.
    if (rt->GetAnchorMin() != min || rt->GetAnchorMax() != max) rt->SetAnchors(min, max);
    if (rt->GetSizeDelta() != Vector2::Zero()) rt->SetSizeDelta({0, 0});
    if (rt->GetAnchoredPosition() != Vector2::Zero()) rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine
