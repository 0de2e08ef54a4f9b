#pragma once
// The body's colour: the body gets its own copy of the item's material, carrying the grime the washing
// visualizer put on the old one, and the built-in brows get the item's brow material.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

class BodyMaterialVisualizer final : public BaseCustomizationVisualizer {
public:
    void SetBrowRenderers(engine::Renderer* left, engine::Renderer* right) {
        _leftBrowRenderer = left;
        _rightBrowRenderer = right;
    }
    const Configs::Generic::BodyConfig* AppliedBodyConfig() const { return _appliedBodyConfig.get(); }

protected:
    void UpdateView() override;

private:
    engine::Ref<engine::Renderer> _leftBrowRenderer;
    engine::Ref<engine::Renderer> _rightBrowRenderer;
    std::shared_ptr<const Configs::Generic::BodyConfig> _appliedBodyConfig;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
