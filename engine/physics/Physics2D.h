#pragma once
// The 2D settings of the running App's physics; Rigidbody2D falls under this gravity.
#include "engine/core/Vector2.h"

namespace engine {

class Physics2D {
public:
    static Vector2 GetGravity();  // default (0, -9.81)
    static void SetGravity(Vector2 gravity);
};

}  // namespace engine
