#pragma once
// One depth slice in front of the camera, fixed where the camera stood when the layers were built.
#include "engine/core/Vector3.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningLayer {
public:
    SpawningLayer(int index, engine::Vector3 viewOrigin, engine::Vector3 viewDirection, float layerSize, float minDepth)
        : _viewOrigin(viewOrigin),
          _viewDirection(viewDirection.Normalized()),
          _origin(viewOrigin + _viewDirection * (minDepth + layerSize * static_cast<float>(index))) {}

    // The point keeps its sideways and vertical offset from the camera's axis and takes the layer's depth.
    engine::Vector3 GetPositionInLayer(engine::Vector3 position) const {
        return _origin + engine::Vector3::ProjectOnPlane(position - _viewOrigin, _viewDirection);
    }
    engine::Vector3 Origin() const { return _origin; }

    void Take() { ++UsagesCount; }
    void Release() {
        if (UsagesCount > 0) --UsagesCount;
    }

    int UsagesCount = 0;

private:
    engine::Vector3 _viewOrigin;
    engine::Vector3 _viewDirection;
    engine::Vector3 _origin;
};

}  // namespace Game::MiniGames::ZuvurOvezu
