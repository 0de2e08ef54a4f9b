/*
 * Sets the eyes material afresh with every applied profile, keeping no record of the last one.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

// The eyes item's material on every eye; an empty slot changes nothing.
class EyesMaterialVisualizer final : public BaseCustomizationVisualizer {
public:
    // Eyes added after a profile was applied get their material only with the next one.
    void AddEyeRenderer(engine::Renderer* renderer) { _eyesRenderers.emplace_back(renderer); }

protected:
    void UpdateView() override {
        const auto& eyes = Profile().eyes;
        if (!eyes || !eyes->Material()) return;
        // All eyes share the item's own material, with no clone per eye. Renderers that are gone
        // are skipped.
        for (const auto& r : _eyesRenderers)
            if (auto* renderer = r.Get()) renderer->SetSharedMaterial(eyes->Material());
    }

private:
    std::vector<engine::Ref<engine::Renderer>> _eyesRenderers;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
