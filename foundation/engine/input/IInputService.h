#pragma once
#include "foundation/engine/input/InputPointer.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Services::Input {

// Every pointer of every finger, as down, move and up; listeners tell fingers apart by the pointer id.
class IInputService {
public:
    using PointerListener = Utils::Events::Listener<InputPointer>;

    virtual ~IInputService() = default;

    // Removing takes out the last-added equal listener; an absent one changes nothing.
    virtual void AddPointerDownListener(PointerListener listener) = 0;
    virtual void RemovePointerDownListener(const PointerListener& listener) = 0;
    virtual void AddPointerMoveListener(PointerListener listener) = 0;
    virtual void RemovePointerMoveListener(const PointerListener& listener) = 0;
    virtual void AddPointerUpListener(PointerListener listener) = 0;
    virtual void RemovePointerUpListener(const PointerListener& listener) = 0;
};

}  // namespace Services::Input
