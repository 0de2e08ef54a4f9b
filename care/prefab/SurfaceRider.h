#pragma once
// Keeps a face part on the soft body's skin: the part stands where it stands at rest, moved along the
// skin by as much as the skin round it has moved on average, and out of it by as much as the most
// raised bit of that skin, so a pulled or pressed cheek carries its eye along and never closes over
// it. Only the position is touched; whatever turns the part (the gaze) keeps doing so.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Game::Care {

class UpdateableMesh;

class SurfaceRider final : public engine::Component {
public:
    // How far round the part the skin counts, in the body mesh's units.
    static constexpr float kFootprint = 1.5f;

    // Rides the skin round where this object stands now, which is taken as its rest.
    void Ride(UpdateableMesh* mesh);
    // The skin vertices it rides (empty when none is near).
    const std::vector<int>& Footprint() const { return _footprint; }

    void LateUpdate() override;

private:
    engine::Ref<UpdateableMesh> _mesh;
    std::vector<int> _footprint;
    engine::Vector3 _normal;  // of the skin under the part at rest
    engine::Vector3 _restLocalPosition;
};

}  // namespace Game::Care
