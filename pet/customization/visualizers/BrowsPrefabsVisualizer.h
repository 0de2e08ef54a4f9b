/*
 * Supplies the prefab base class with two points and two references, left and right, and adds the
 * switching of the built-in brow renderers on top of its update.
 */
#pragma once
// Attached brows in place of the built-in ones, which show only while the brows slot is empty.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "pet/customization/visualizers/PrefabsCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

class BrowsPrefabsVisualizer final : public PrefabsCustomizationVisualizer {
public:
    void SetPoints(engine::Transform* left, engine::Transform* right, engine::Renderer* leftRenderer,
                   engine::Renderer* rightRenderer) {
        _leftBrowTargetTransform = left;
        _rightBrowTargetTransform = right;
        _leftBrowRenderer = leftRenderer;
        _rightBrowRenderer = rightRenderer;
    }

protected:
    void UpdateView() override {
        // The base call queues the attached brows; without it the built-in ones would go off with
        // nothing to replace them.
        PrefabsCustomizationVisualizer::UpdateView();
        // Goes by the slot and not by the load: the built-in brows go off as soon as an item is
        // applied, even while its prefabs are still loading.
        const bool builtIn = !Profile().brows;
        if (auto* r = _leftBrowRenderer.Get()) r->SetEnabled(builtIn);
        if (auto* r = _rightBrowRenderer.Get()) r->SetEnabled(builtIn);
    }
    // Left is index 0 and right is index 1, here and in PrefabsReferences; the base pairs the two
    // lists by index.
    std::vector<engine::Transform*> TargetTransforms() const override {
        return {_leftBrowTargetTransform.Get(), _rightBrowTargetTransform.Get()};
    }
    std::vector<std::shared_ptr<PrefabReference>> PrefabsReferences() const override {
        // Null for both points makes the base class release whatever brows are attached.
        if (!Profile().brows) return {nullptr, nullptr};
        return {Profile().brows->LeftBrowReference(), Profile().brows->RightBrowReference()};
    }

private:
    engine::Ref<engine::Transform> _leftBrowTargetTransform;
    engine::Ref<engine::Transform> _rightBrowTargetTransform;
    engine::Ref<engine::Renderer> _leftBrowRenderer;
    engine::Ref<engine::Renderer> _rightBrowRenderer;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
