/*
 * Wraps raw pointer data in an InputPointer and passes it to the handler set for that kind of
 * event. An event whose handler is not set is dropped, since calling an empty std::function would
 * throw.
 */
#include "foundation/engine/input/BaseInputEventsProvider.h"

namespace Services::Input {

void BaseInputEventsProvider::HandlePointerDown(engine::Vector3 position, int id) const {
    if (_pointerDownEventHandler) _pointerDownEventHandler(InputPointer(position, {}, id));
}

void BaseInputEventsProvider::HandlePointerMove(engine::Vector3 position, engine::Vector3 delta,
                                                int id) const {
    if (_pointerMoveEventHandler) _pointerMoveEventHandler(InputPointer(position, delta, id));
}

void BaseInputEventsProvider::HandlePointerUp(engine::Vector3 position, int id) const {
    if (_pointerUpEventHandler) _pointerUpEventHandler(InputPointer(position, {}, id));
}

}  // namespace Services::Input
