#pragma once
// The pet at map scale. It stands on the point the map state gives when the scene starts, and then moves
// only when the flow asks it to.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "progression/levelmap/ITumboController.h"
#include "progression/levelmap/LevelMapPoints.h"

namespace Game::Services::Experience {
class IExperienceService;
}

namespace Game::LevelMap {

class IMapState;

class TumboController final : public engine::Component, public ITumboController {
public:
    static constexpr float StartYOffset = 0.5f;
    static constexpr float StartXOffset = -20.0f;
    static constexpr float RotationAngle = 180.0f;
    static constexpr float RotationDuration = 0.6f;
    static constexpr float JumpDuration = 1.0f;
    static constexpr float JumpPower = 1.0f;
    static constexpr int NumberOfJumps = 1;

    void Inject(engine::Injector& in) override;
    void Start() override;

    engine::Task<> JumpToLevel(engine::Vector3 targetPosition, engine::CancellationToken cancellation) override;
    engine::Task<> Jump(engine::Vector3 targetPosition, engine::CancellationToken cancellation) override;

    // The orientation it rests in after a level-up jump, facing the camera.
    static engine::Quaternion RestingRotation();

private:
    std::shared_ptr<const LevelMapPoints> _points;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<IMapState> _mapState;
};

}  // namespace Game::LevelMap
