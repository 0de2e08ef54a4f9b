#pragma once
// The pet on the map, as the flow moves it. Cancelling the token stops the motion where it is.
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Vector3.h"

namespace Game::LevelMap {

class ITumboController {
public:
    virtual ~ITumboController() = default;
    // Turns towards the target, jumps onto it and turns to face the player.
    virtual engine::Task<> JumpToLevel(engine::Vector3 targetPosition, engine::CancellationToken cancellation) = 0;
    // The jump alone.
    virtual engine::Task<> Jump(engine::Vector3 targetPosition, engine::CancellationToken cancellation) = 0;
};

}  // namespace Game::LevelMap
