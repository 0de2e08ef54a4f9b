/*
 * Compares the screen's proportions with TabletRatio once, in Awake.
 */
#include "ui/kit/layout/TabletCanvasScalerAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace UI::Kit::Layout {

void TabletCanvasScalerAdjuster::Awake() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    const float w = static_cast<float>(engine::Screen::Width());
    if (!scaler || w <= 0) return;
    // A 1536 by 2048 screen gives 1.33 and matches the height; 1080 by 1920 gives 1.78 and keeps
    // the scaler's own setting.
    if (static_cast<float>(engine::Screen::Height()) / w < TabletRatio) scaler->SetMatchWidthOrHeight(1);
}

}  // namespace UI::Kit::Layout
