#include "engine/jobs/Jobs.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

namespace engine {
namespace {

std::atomic<bool> inlineMode{false};

}  // namespace

JobHandle Jobs::ParallelFor(int count, int batchSize, std::function<void(int)> body) {
    return ParallelFor(count, batchSize, std::function<void(int, int)>([body = std::move(body)](int begin, int end) {
                           for (int i = begin; i != end; ++i) body(i);
                       }));
}

JobHandle Jobs::ParallelFor(int count, int batchSize, std::function<void(int, int)> body) {
    if (count < 0) throw std::invalid_argument("ParallelFor: negative count");
    if (batchSize < 1) throw std::invalid_argument("ParallelFor: batch size must be at least 1");
    if (count == 0) return JobHandle();
    if (inlineMode.load()) {
        try {
            for (int begin = 0; begin < count; begin += batchSize) body(begin, std::min(count, begin + batchSize));
        } catch (...) {
            return JobHandle::Finished(std::current_exception());
        }
        return JobHandle::Finished(nullptr);
    }
    return JobHandle::Start([count, batchSize, body = std::move(body)] {
        // Whole batches, as in inline mode: every call gets [k * batchSize, (k + 1) * batchSize) but the
        // last, so a body's vector loops run full and give the same results however the work is spread.
        const int batches = (count - 1) / batchSize + 1;
        tbb::parallel_for(
            tbb::blocked_range<int>(0, batches, 1),
            [&](const tbb::blocked_range<int>& range) {
                for (int k = range.begin(); k != range.end(); ++k)
                    body(k * batchSize, std::min(count, (k + 1) * batchSize));
            },
            tbb::simple_partitioner());
    });
}

void Jobs::SetInline(bool enabled) {
    inlineMode.store(enabled);
}

bool Jobs::IsInline() {
    return inlineMode.load();
}

}  // namespace engine
