#pragma once
#include "engine/core/Vector3.h"

namespace Game::Care {

// A held group of body vertices: its offset from rest in the body mesh's own space, and the change since
// the group's previous event (zero when it starts and ends).
struct SquishingEvent {
    int verticesGroupId = -1;
    engine::Vector3 offset;
    engine::Vector3 offsetDelta;
};

}  // namespace Game::Care
