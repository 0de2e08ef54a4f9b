#pragma once
#include <cstdint>

namespace engine {

// Canceled: the task ended with an OperationCanceledException; Faulted: with any other exception.
enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

}  // namespace engine
