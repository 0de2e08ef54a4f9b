/*
 * Checks parallel loops for coverage, batch limits, exception delivery and completion. The
 * parameterised tests run twice, once in parallel mode and once inline, and count in atomics
 * because bodies may run concurrently. Inline mode is process-wide state, so a test that turns it
 * on has to turn it off again. The remaining tests either set the mode they need or rely on
 * parallel mode being in force.
 */
#include "engine/jobs/Jobs.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The parameter is the inline flag. TearDown goes back to parallel mode because tests outside this
// fixture rely on it.
class JobsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { Jobs::SetInline(GetParam()); }
    void TearDown() override { Jobs::SetInline(false); }
};

TEST_P(JobsTest, ParallelForVisitsEveryIndexExactlyOnce) {
    struct Case {
        int count;
        int batch;
    };
    // An empty range, a single index, counts just below, at and just above one batch of 64,
    // one-index batches, and larger loops; 777 is exactly 111 batches of 7.
    const std::vector<Case> cases = {{0, 64},  {1, 64},   {63, 64}, {64, 64},
                                     {65, 64}, {1000, 1}, {777, 7}, {20000, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " by " << c.batch);
        std::vector<std::atomic<int>> hits(static_cast<std::size_t>(c.count));
        auto handle =
            Jobs::ParallelFor(c.count, c.batch, [&](int i) { hits[static_cast<std::size_t>(i)]++; });
        handle.Complete();
        EXPECT_TRUE(handle.IsCompleted());
        // Missed and repeated indices are summed, so a broken case reports one failure instead of
        // up to 20000.
        int wrong = 0;
        for (auto& h : hits) wrong += h.load() != 1;
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(JobsTest, BatchBodiesCoverEveryIndexOnceWithinTheBatchSize) {
    for (const auto& [count, batch] : std::vector<std::pair<int, int>>{{1, 64}, {64, 64}, {65, 64}, {10000, 64}, {777, 7}}) {
        SCOPED_TRACE(testing::Message() << count << " by " << batch);
        std::vector<std::atomic<int>> hits(static_cast<std::size_t>(count));
        std::atomic<int> oversized{0};
        auto handle = Jobs::ParallelFor(count, batch, [&](int begin, int end) {
            // An empty or reversed range counts as a violation too: a body must not be called
            // without work.
            if (end - begin > batch || end <= begin) oversized++;
            for (int i = begin; i < end; ++i) hits[static_cast<std::size_t>(i)]++;
        });
        handle.Complete();
        int wrong = 0;
        for (auto& h : hits) wrong += h.load() != 1;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(oversized.load(), 0);
    }
}

TEST_P(JobsTest, ExceptionInAJobIsRethrownByComplete) {
    auto handle = Jobs::ParallelFor(500, 16, [](int i) {
        if (i == 321) throw std::runtime_error("bad vertex 321");
    });
    try {
        handle.Complete();
        FAIL() << "Complete() swallowed the exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bad vertex 321");
    }
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_NO_THROW(handle.Complete());  // reported once
}

TEST_P(JobsTest, DroppedHandleStillFinishesAndLogsTheLostException) {
    std::atomic<int> done{0};
    Log::Capture log;
    {
        auto handle = Jobs::ParallelFor(256, 8, [&](int i) {
            // Counted before the throw, so even if index 0 fails first and stops the rest, done is
            // at least 1.
            done++;
            if (i == 0) throw std::runtime_error("nobody asked");
        });
    }
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    EXPECT_TRUE(log.Contains("nobody asked"));
    const int afterDrop = done.load();
    EXPECT_GE(afterDrop, 1);
    EXPECT_LE(afterDrop, 256);  // the failure may cancel the rest, but nothing runs after the handle is gone
}

INSTANTIATE_TEST_SUITE_P(Modes, JobsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Inline" : "Parallel"; });

TEST(JobsInlineTest, InlineModeRunsInOrderOnTheCallingThreadBeforeReturning) {
    Jobs::SetInline(true);
    // Plain vectors without a lock are enough only because inline mode keeps the body on this
    // thread.
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto handle = Jobs::ParallelFor(100, 64, [&](int i) {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
    });
    // Restored before the first ASSERT, which returns from the test on failure and would leave
    // inline mode on for later tests.
    Jobs::SetInline(false);
    EXPECT_TRUE(handle.IsCompleted());
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    handle.Complete();
}

TEST(JobsInlineTest, BadArgumentsAreRejected) {
    EXPECT_THROW(Jobs::ParallelFor(-1, 64, [](int) {}), std::invalid_argument);
    EXPECT_THROW(Jobs::ParallelFor(10, 0, [](int) {}), std::invalid_argument);
    JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_NO_THROW(none.Complete());
}

TEST(JobsParallelTest, HandleCanBeCompletedLaterFromAnotherFrame) {
    std::atomic<bool> release{false};
    std::atomic<int> sum{0};
    // This needs parallel mode: inline, the call would spin on the calling thread and never reach
    // the line that releases it.
    auto handle = Jobs::ParallelFor(64, 64, [&](int i) {
        while (!release.load()) std::this_thread::yield();
        sum += i;
    });
    // The single batch blocks until released, so the job cannot have finished yet.
    EXPECT_FALSE(handle.IsCompleted());
    // Has to come before Complete(), which waits for the batch that is spinning on this flag.
    release = true;
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(sum.load(), 64 * 63 / 2);
}

}  // namespace
}  // namespace engine
