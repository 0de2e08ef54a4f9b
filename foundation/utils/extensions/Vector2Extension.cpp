/*
 * Rotates a vector about the origin: degrees become radians, then the standard rotation matrix is
 * applied.
 */
#include "foundation/utils/extensions/Vector2Extension.h"

#include <cmath>

namespace Utils::Extensions {

engine::Vector2 Vector2Extension::Rotate(engine::Vector2 v, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Utils::Extensions
