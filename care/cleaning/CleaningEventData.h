#pragma once
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "pet/visualizers/Dirt.h"

namespace Game::Care::Cleaning {

// One step of a pull: where the finger is and how far it moved since the last event (screen pixels),
// and the piece concerned (empty when it is gone).
struct CleaningEventData {
    engine::Vector2 screenPos;
    engine::Vector2 pointerDelta;
    engine::Ref<Game::Quorbeline::Visualizers::Dirt> dirt;
};

}  // namespace Game::Care::Cleaning
