#pragma once
#include <cstdint>

namespace engine {

// Fast turns the short way to the target orientation (never more than 180 degrees about any axis);
// FastBeyond360 interpolates the Euler angles as numbers, so a target of 720 spins twice.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

}  // namespace engine
