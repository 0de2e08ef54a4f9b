/*
 * Turns a progress fraction into a horizontal offset of the fill.
 */
#include "progression/gametasks/views/ProgressBar.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

void ProgressBar::SetProgress(float progress) {
    engine::RectTransform* bar = _rectTransform.Get();
    if (!bar) return;
    // NaN is treated as empty, since clamping by comparison may let it through.
    const float p = std::isnan(progress) ? 0 : engine::Mathf::Clamp01(progress);
    // With a width of 200, progress 0.25 gives -150.
    bar->SetAnchoredPosition({-(1 - p) * bar->GetRect().width, 0});
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
