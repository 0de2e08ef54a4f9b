#pragma once
// Marks where throws aim; the marker's world position, read at every spawn, is the point.
#include "engine/core/Component.h"
#include "minigames/slicing/SpawningEnums.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItemTargetPoint final : public engine::Component {
public:
    void Setup(ZuvurOvezu::TargetPoint point) { _targetPoint = point; }
    ZuvurOvezu::TargetPoint TargetPoint() const { return _targetPoint; }

private:
    ZuvurOvezu::TargetPoint _targetPoint = ZuvurOvezu::TargetPoint::TopCenter;
};

}  // namespace Game::MiniGames::ZuvurOvezu
