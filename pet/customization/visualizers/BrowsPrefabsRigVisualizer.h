/*
 * Follows the brows slot without touching the pet: each applied profile replaces the stored
 * config, which others read through AppliedBrowsConfig.
 */
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

// Shows nothing: keeps which brows item is worn, for the rig that moves the brows' points.
class BrowsPrefabsRigVisualizer final : public BaseCustomizationVisualizer {
public:
    void SetPoints(engine::Transform* left, engine::Transform* right) {
        _leftBrowTargetTransform = left;
        _rightBrowTargetTransform = right;
    }
    // The raw pointer is kept alive by the shared one here, so don't hold it past the next
    // profile. Null while no brows item is worn.
    const Configs::Generic::BrowsConfig* AppliedBrowsConfig() const { return _appliedBrowsConfig.get(); }

protected:
    // Assigned without a check, so an emptied slot clears the stored config too.
    void UpdateView() override { _appliedBrowsConfig = Profile().brows; }

private:
    engine::Ref<engine::Transform> _leftBrowTargetTransform;
    engine::Ref<engine::Transform> _rightBrowTargetTransform;
    std::shared_ptr<const Configs::Generic::BrowsConfig> _appliedBrowsConfig;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
