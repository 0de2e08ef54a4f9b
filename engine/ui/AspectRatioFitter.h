#pragma once
// Keeps its rect at an aspect ratio (width / height): one side follows the other, or the rect fits
// inside its parent (FitInParent) or covers it (EnvelopeParent), centred, as a picture of unknown
// shape would.
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class AspectRatioFitter final : public UiComponent, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return mode_; }
    void SetAspectMode(AspectMode m) { mode_ = m; }
    float GetAspectRatio() const { return ratio_; }
    void SetAspectRatio(float r) { ratio_ = r > 0.001f ? r : 0.001f; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool IsSelfController() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace engine
