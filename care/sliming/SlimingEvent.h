#pragma once
#include "engine/core/Vector3.h"

namespace Game::Care {

// A force point pressing the body: where it is, in the body mesh's own space, and how far it has moved
// since it was added (zero when it is added and removed).
struct SlimingEvent {
    int forcePointId = -1;
    engine::Vector3 forcePoint;
    engine::Vector3 forcePointDelta;
};

}  // namespace Game::Care
