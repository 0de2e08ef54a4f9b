/*
 * Draws whole numbers for the tasks from the source passed in, or from a private one when that is
 * null. Both drawing methods make the same choice, so callers need not check what From returned.
 */
#include "progression/gametasks/tasks/TaskRandom.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Game::Services::GameTasks::Tasks {

namespace {

constexpr std::uint64_t kSeededRunSeed = 0x7a5c0de5u;

engine::Random& Own() {
    // Created on the first draw that needs it and then kept, so the seeded check happens once.
    static engine::Random own(engine::Random::IsRunSeeded() ? kSeededRunSeed : engine::Random::FreshSeed());
    return own;
}

}  // namespace

std::shared_ptr<engine::Random> TaskRandom::From(engine::Container& container) {
    return container.TryResolve<engine::Random>();
}

int TaskRandom::Inclusive(const std::shared_ptr<engine::Random>& random, int min, int max, const char* what) {
    if (min > max) {
        engine::Log::Warning("{}: the minimum {} is above the maximum {}; swapped", what, min, max);
        std::swap(min, max);
    }
    engine::Random& source = random ? *random : Own();
    // Range excludes its upper bound, hence max + 1 below: 1 to 3 is asked for as Range(1, 4). At
    // the largest int that addition would overflow, so the bound is passed unchanged.
    if (max == std::numeric_limits<int>::max()) return source.Range(min, max);
    return source.Range(min, max + 1);
}

int TaskRandom::Index(const std::shared_ptr<engine::Random>& random, std::size_t count) {
    if (count == 0) return -1;
    engine::Random& source = random ? *random : Own();
    return source.Range(0, static_cast<int>(count));
}

}  // namespace Game::Services::GameTasks::Tasks
