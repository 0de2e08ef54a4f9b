/*
 * Keeps the three pointer handlers so that a derived provider only has to detect input and call
 * the matching protected Handle method. Each call runs its handler at once, on the caller's stack.
 */
#pragma once
#include <utility>

#include "engine/core/Vector3.h"
#include "foundation/engine/input/IInputEventsProvider.h"

namespace Services::Input {

class BaseInputEventsProvider : public IInputEventsProvider {
public:
    void SetPointerDownEventHandler(Handler handler) override {
        _pointerDownEventHandler = std::move(handler);
    }
    void SetPointerMoveEventHandler(Handler handler) override {
        _pointerMoveEventHandler = std::move(handler);
    }
    void SetPointerUpEventHandler(Handler handler) override { _pointerUpEventHandler = std::move(handler); }

protected:
    void HandlePointerDown(engine::Vector3 position, int id) const;
    void HandlePointerMove(engine::Vector3 position, engine::Vector3 delta, int id) const;
    void HandlePointerUp(engine::Vector3 position, int id) const;

private:
    // Empty until set, and setting an empty one switches that kind of event off again.
    Handler _pointerDownEventHandler;
    Handler _pointerMoveEventHandler;
    Handler _pointerUpEventHandler;
};

}  // namespace Services::Input
