#pragma once
// The random source of the task targets and the generator: the container's when it binds one (tests
// do), else one of the tasks' own. A seeded run (--seed) seeds that one with a fixed number instead of
// drawing from the shared source, so the tasks repeat run for run and leave the shared sequence as it was.
#include <cstddef>
#include <memory>

#include "engine/core/Random.h"

namespace engine {
class Container;
}

namespace Game::Services::GameTasks::Tasks {

class TaskRandom {
public:
    static std::shared_ptr<engine::Random> From(engine::Container& container);

    // A uniform integer in [min, max], both included; bounds given the wrong way round are swapped, logged
    // under what names them. A null source is the tasks' own.
    static int Inclusive(const std::shared_ptr<engine::Random>& random, int min, int max, const char* what);
    // The index of a uniform element; -1 for none.
    static int Index(const std::shared_ptr<engine::Random>& random, std::size_t count);
};

}  // namespace Game::Services::GameTasks::Tasks
