#pragma once
#include "engine/core/Vector3.h"
#include "engine/di/ILateTickable.h"
#include "foundation/engine/input/BaseInputEventsProvider.h"

namespace Services::Input {

// The primary mouse button as pointer -1, each frame after the updates: down on the first frame it is held,
// then move every frame (a zero delta when still), up once it is released. Not bound on the desktop: the
// input system already presents the button as touch 0, and binding both would send every press twice.
class MouseInputEventsProvider final : public BaseInputEventsProvider, public engine::ILateTickable {
public:
    static constexpr int POINTER_ID = -1;

    void LateTick() override;

private:
    bool _isMouseButtonDown = false;
    engine::Vector3 _prevPosition;
};

}  // namespace Services::Input
