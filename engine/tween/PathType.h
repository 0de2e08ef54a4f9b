#pragma once
#include <cstdint>

namespace engine {

// Linear: straight segments through every waypoint. CubicBezier: waypoints come in threes per segment
// (control near the segment's start, control near its end, the segment's end point).
enum class PathType : std::uint8_t { Linear, CubicBezier };

}  // namespace engine
