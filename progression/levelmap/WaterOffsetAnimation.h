#pragma once
// Drifts the water's tiling texture, on the renderer's own material so no other mesh moves with it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class Material;
}

namespace Game::LevelMap {

class WaterOffsetAnimation final : public engine::Component {
public:
    void SetOffset(engine::Vector2 direction, float speed) {
        offsetDirection = direction;
        offsetSpeed = speed;
    }
    void Start() override;
    void Update() override;

    engine::Vector2 Offset() const { return {_offsetX, _offsetY}; }

private:
    engine::Vector2 offsetDirection{1, 1};
    float offsetSpeed = 0.1f;
    std::shared_ptr<engine::Material> _waterMaterial;
    float _offsetX = 0;
    float _offsetY = 0;
};

}  // namespace Game::LevelMap
