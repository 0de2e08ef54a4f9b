#pragma once
#include "engine/di/ILateTickable.h"
#include "foundation/engine/input/BaseInputEventsProvider.h"

namespace Services::Input {

// Each frame after the updates, every current touch in the platform's order: began gives down, moved and
// stationary give move with the touch's own delta, ended and cancelled give up.
class TouchInputEventsProvider final : public BaseInputEventsProvider, public engine::ILateTickable {
public:
    void LateTick() override;
};

}  // namespace Services::Input
