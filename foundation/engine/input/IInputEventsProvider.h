#pragma once
#include <functional>

#include "foundation/engine/input/InputPointer.h"

namespace Services::Input {

// One handler per kind; setting another replaces it.
class IInputEventsProvider {
public:
    using Handler = std::function<void(const InputPointer&)>;

    virtual ~IInputEventsProvider() = default;

    virtual void SetPointerDownEventHandler(Handler handler) = 0;
    virtual void SetPointerMoveEventHandler(Handler handler) = 0;
    virtual void SetPointerUpEventHandler(Handler handler) = 0;
};

}  // namespace Services::Input
