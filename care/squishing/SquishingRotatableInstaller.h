#pragma once
// The squishing installer whose pinner also tilts the body towards the first finger's drag.
#include "care/squishing/RotatorSettings.h"
#include "care/squishing/SquishingInstaller.h"
#include "care/squishing/VerticesPinnerRotatable.h"

namespace Game::Care {

class SquishingRotatableInstaller final : public SquishingInstaller {
public:
    // Without a rotation transform the body's grandparent (or its parent, at the top) is tilted.
    SquishingRotatableInstaller(engine::Ref<Game::Quorbeline::View::QuorbelineView> directRefView,
                                SquishingSettings settings, RotatorSettings rotationSettings,
                                RotationColliders rotationColliders, engine::Ref<engine::Camera> camera,
                                engine::Ref<engine::Transform> rotationTransform = {})
        : SquishingInstaller(std::move(directRefView), settings),
          _rotationSettings(rotationSettings),
          _rotationColliders(std::move(rotationColliders)),
          _camera(std::move(camera)),
          _rotationTransform(std::move(rotationTransform)) {}

protected:
    void BindPinner(engine::Container& container) override;

private:
    RotatorSettings _rotationSettings;
    RotationColliders _rotationColliders;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _rotationTransform;
};

}  // namespace Game::Care
