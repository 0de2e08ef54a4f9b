#pragma once
#include "engine/core/Vector3.h"

namespace Services::Input {

// One pointer event: screen pixels from the bottom-left, y up; Delta is zero for down and up.
class InputPointer {
public:
    InputPointer() = default;
    InputPointer(engine::Vector3 position, engine::Vector3 delta, int id)
        : _position(position), _delta(delta), _id(id) {}

    // The finger id of a touch (stable from down to up); -1 for the mouse.
    int Id() const { return _id; }
    engine::Vector3 Position() const { return _position; }
    engine::Vector3 Delta() const { return _delta; }

private:
    engine::Vector3 _position;
    engine::Vector3 _delta;
    int _id = 0;
};

}  // namespace Services::Input
