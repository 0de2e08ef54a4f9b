#pragma once
#include "foundation/engine/input/BaseInputEventsProvider.h"

namespace Services::Input {

// Turns the platform's touches into pointer events. It reads no touches yet, so nothing is sent.
class TouchInputEventsProvider final : public BaseInputEventsProvider {};

}  // namespace Services::Input
