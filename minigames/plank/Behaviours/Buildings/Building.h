#pragma once
// A tower of the path. Taken from the pool it shoots up from 15 below its place, overshoots to 5 above
// and settles at its roof height 0; given back, it loses its crate.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/utils/pools/IPoolObjectDespawnHandler.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"
#include "foundation/utils/pools/IPoolObjectSpawnHandler.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Game::MiniGames::Plank::Behaviours {
class BoxSetUp;
}

namespace Game::MiniGames::Plank::Behaviours::Buildings {

class Building final : public engine::Component,
                       public Utils::Pools::IPoolObjectSetupHandler,
                       public Utils::Pools::IPoolObjectSpawnHandler,
                       public Utils::Pools::IPoolObjectDespawnHandler {
public:
    static constexpr float ANIMATE_Y_OFFSET = 15;
    static constexpr float RISE_HEIGHT = 5;
    static constexpr float RISE_TIME = 0.4f;
    static constexpr float SETTLE_TIME = 0.2f;

    // Scene-set: the pool id, whether it rises, the looks to draw from and the renderer they go on.
    void Setup(std::string id, bool isAnimated, std::vector<std::shared_ptr<engine::Material>> materials,
               engine::Renderer* renderer);

    void Awake() override;
    void OnSetup() override;
    void OnSpawn() override;
    void OnDespawn() override;

    const std::string& Id() const { return _id; }
    float SizeZ() const { return _sizeZ; }
    bool IsBonus() const { return _isBonus; }
    engine::Vector3 PositionBeforeAnimation() const { return _positionBeforeAnimation; }
    BoxSetUp* GetBoxSetUp() const;
    void SetBoxSetUp(BoxSetUp* box);

private:
    std::string _id;
    bool _isAnimated = true;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::Ref<engine::Renderer> _renderer;
    float _sizeZ = 0;
    bool _isBonus = false;
    engine::Vector3 _positionBeforeAnimation;
    engine::Ref<BoxSetUp> _boxSetUp;
};

}  // namespace Game::MiniGames::Plank::Behaviours::Buildings
