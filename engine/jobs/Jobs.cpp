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
        // The simple partitioner keeps every chunk within the batch size, as callers size batches for it.
        tbb::parallel_for(
            tbb::blocked_range<int>(0, count, static_cast<std::size_t>(batchSize)),
            [&body](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); },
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
