/*
 * Narrows the list-based prefab base class to a single point, so a subclass only has to name one
 * reference.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "pet/customization/visualizers/PrefabsCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

// One attachment point.
class PrefabCustomizationVisualizer : public PrefabsCustomizationVisualizer {
public:
    void SetTargetTransform(engine::Transform* target) { _targetTransform = target; }

protected:
    // One entry even while the target is null, so the point count stays at 1 and matches the
    // single reference below.
    std::vector<engine::Transform*> TargetTransforms() const override { return {_targetTransform.Get()}; }
    std::vector<std::shared_ptr<Configs::Generic::PrefabReference>> PrefabsReferences() const override {
        return {PrefabReference()};
    }
    // Null means nothing is attached; the base class then releases what the point held.
    virtual std::shared_ptr<Configs::Generic::PrefabReference> PrefabReference() const = 0;

private:
    engine::Ref<engine::Transform> _targetTransform;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
