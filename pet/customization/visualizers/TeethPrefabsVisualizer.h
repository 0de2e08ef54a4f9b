#pragma once
// Attached jaws in place of the built-in ones, which show only while the teeth slot is empty.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "pet/customization/visualizers/PrefabsCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

class TeethPrefabsVisualizer final : public PrefabsCustomizationVisualizer {
public:
    // Either renderer may be null: a pet whose mouth stays while it wears teeth.
    void SetPoints(engine::Transform* top, engine::Transform* bottom, engine::Renderer* topRenderer,
                   engine::Renderer* bottomRenderer) {
        _topJawTargetTransform = top;
        _bottomJawTargetTransform = bottom;
        _topJawRenderer = topRenderer;
        _bottomJawRenderer = bottomRenderer;
    }

protected:
    void UpdateView() override {
        PrefabsCustomizationVisualizer::UpdateView();
        const bool builtIn = !Profile().teeth;
        if (auto* r = _topJawRenderer.Get()) r->SetEnabled(builtIn);
        if (auto* r = _bottomJawRenderer.Get()) r->SetEnabled(builtIn);
    }
    std::vector<engine::Transform*> TargetTransforms() const override {
        return {_topJawTargetTransform.Get(), _bottomJawTargetTransform.Get()};
    }
    std::vector<std::shared_ptr<PrefabReference>> PrefabsReferences() const override {
        if (!Profile().teeth) return {nullptr, nullptr};
        return {Profile().teeth->TopJawReference(), Profile().teeth->BottomJawReference()};
    }

private:
    engine::Ref<engine::Transform> _topJawTargetTransform;
    engine::Ref<engine::Transform> _bottomJawTargetTransform;
    engine::Ref<engine::Renderer> _topJawRenderer;
    engine::Ref<engine::Renderer> _bottomJawRenderer;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
