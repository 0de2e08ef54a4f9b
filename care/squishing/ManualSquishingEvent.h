#pragma once
#include "engine/core/Vector2.h"

namespace Game::Care {

// One finger's step of a squeeze: where it is on the screen (pixels), how far it moved since its previous
// report, and the group of body vertices it holds.
struct ManualSquishingEvent {
    int pointerId = 0;
    engine::Vector2 screenPos;
    engine::Vector2 delta;
    int verticesGroupId = -1;
};

}  // namespace Game::Care
