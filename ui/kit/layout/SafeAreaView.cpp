/*
 * Turns the device's safe area into the anchors of a rectangle, as fractions of the canvas's pixel
 * size. Awake folds the configured sides into two scalers, one for the minimum corner and one for
 * the maximum, and Apply multiplies each side's inset by its scaler. Setup has to come before
 * Awake, because the lists are read only there.
 */
#include "ui/kit/layout/SafeAreaView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace UI::Kit::Layout {

void SafeAreaView::Setup(std::vector<Side> ignoredSides, std::vector<SideSizeMultiplier> multipliers) {
    _ignoredSides = std::move(ignoredSides);
    _sideSizeMultipliers = std::move(multipliers);
}

void SafeAreaView::Awake() {
    _canvas = GetComponentInParent<engine::Canvas>(true);
    _targetArea = engine::RectTransform::Ensure(GetGameObject());
    float top = 1, left = 1, right = 1, bottom = 1;
    auto slot = [&](Side side) -> float& {
        switch (side) {
            case Side::Top:
                return top;
            case Side::Left:
                return left;
            case Side::Right:
                return right;
            case Side::Bottom:
                return bottom;
        }
        return top;
    };
    for (const SideSizeMultiplier& m : _sideSizeMultipliers) slot(m.side) = m.multiplier;
    // Runs after the multipliers, so a side found in both lists ends at 0.
    for (Side side : _ignoredSides) slot(side) = 0;
    _minScaler = {left, bottom};
    _maxScaler = {right, top};
}

void SafeAreaView::Apply() {
    const engine::Rect area = engine::Screen::SafeArea();
    if (area == _lastSafeArea) return;
    engine::Canvas* canvas = _canvas.Get();
    engine::RectTransform* target = _targetArea.Get();
    if (!canvas || !target) return;
    const engine::Rect pixels = canvas->GetPixelRect();
    const float w = pixels.width, h = pixels.height;
    if (w <= 0 || h <= 0) return;  // laid out later; no anchors from a division by zero
    target->SetAnchorMin({area.x * _minScaler.x / w, area.y * _minScaler.y / h});
    // The right and top insets are measured back from 1: an area ending at 950 of 1000 leaves
    // 0.05, so a multiplier of 2 puts the anchor at 0.9 and 0 puts it at 1.
    target->SetAnchorMax({1 - (1 - (area.x + area.width) / w) * _maxScaler.x,
                          1 - (1 - (area.y + area.height) / h) * _maxScaler.y});
    // Stored only once the anchors are set, so an early return above is tried again on the next
    // Update.
    _lastSafeArea = area;
    ++_applications;
}

}  // namespace UI::Kit::Layout
