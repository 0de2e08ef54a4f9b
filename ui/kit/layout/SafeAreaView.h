#pragma once
// Shrinks its rectangle to the device's safe area, side by side: an ignored side reaches the screen
// edge, a multiplier scales that side's inset. It re-applies only when the device reports another safe
// area, and waits while its canvas has no size yet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "ui/kit/layout/Side.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace UI::Kit::Layout {

class SafeAreaView final : public engine::Component {
public:
    void Setup(std::vector<Side> ignoredSides, std::vector<SideSizeMultiplier> multipliers = {});

    void Awake() override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    int Applications() const { return _applications; }

private:
    void Apply();

    std::vector<Side> _ignoredSides;
    std::vector<SideSizeMultiplier> _sideSizeMultipliers;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _targetArea;
    engine::Rect _lastSafeArea;
    engine::Vector2 _minScaler{1, 1};
    engine::Vector2 _maxScaler{1, 1};
    int _applications = 0;
};

}  // namespace UI::Kit::Layout
