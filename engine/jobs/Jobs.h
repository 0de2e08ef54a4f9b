#pragma once
// Parallel jobs on oneTBB, and the module's umbrella header.
// Inline mode runs every job to the end inside the call that schedules it, on the calling thread and in
// index order, so tests are deterministic; exceptions still surface from Complete(), as in parallel mode.
#include <functional>

#include "engine/jobs/JobHandle.h"

namespace engine {

class Jobs {
public:
    // Calls body(i) for every i in [0, count), in batches of at most batchSize indices per task.
    // Throws std::invalid_argument for a negative count or a batch size below 1.
    static JobHandle ParallelFor(int count, int batchSize, std::function<void(int)> body);
    // The same over whole batches: body(begin, end) covers [begin, end), at most batchSize long, so a
    // tight loop inside it can be vectorised and costs one call per batch.
    static JobHandle ParallelFor(int count, int batchSize, std::function<void(int, int)> body);

    static void SetInline(bool inlineMode);  // process-wide
    static bool IsInline();
};

}  // namespace engine
