#pragma once
// Sizes its own rect to what the layout elements on the object ask for (a text's preferred size, a
// layout group's total): the minimum or the preferred size per axis, or leaves the axis alone.
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class ContentSizeFitter final : public UiComponent, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode GetHorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode GetVerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
