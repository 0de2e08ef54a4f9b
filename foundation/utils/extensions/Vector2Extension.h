#pragma once
#include "engine/core/Vector2.h"

namespace Utils::Extensions {

class Vector2Extension {
public:
    // Counter-clockwise by degrees.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};

}  // namespace Utils::Extensions
