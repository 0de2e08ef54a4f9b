#pragma once
#include <cstdint>

namespace engine {

// Restart jumps back to the start each loop, Yoyo plays every other loop backwards, Incremental
// continues from where the previous loop ended (each loop adds the full change again).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

}  // namespace engine
