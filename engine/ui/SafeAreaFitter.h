#pragma once
// Anchors its rect to the screen's safe area, so what it holds stays clear of notches and home
// indicators. Meant for a direct child of a canvas that covers the screen; offsets are reset to 0.
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class SafeAreaFitter final : public UiComponent, public ILayoutController {
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
    bool IsSelfController() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
