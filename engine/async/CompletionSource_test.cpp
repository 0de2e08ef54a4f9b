/*
 * Checks tasks that are completed by hand and tasks shared between awaiters: who resumes, in what
 * order and with which result. The fixture's Await starts a routine that waits on a SharedTask and
 * appends the outcome to seen, so one list of strings shows both order and values. Tasks complete
 * either inside a TrySet call or when a test steps a frame, and the checks are placed around those
 * two points.
 */
#include "engine/async/CompletionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

class CompletionSourceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scheduler is requested while the test
    // app exists and before its first frame.
    CompletionSourceTest() { TaskScheduler::Current(); }

    // Awaits the shared task and records what it got.
    template <class T>
    void Await(SharedTask<T> task, std::string name) {
        // task and name are captured by value because the routine may still be suspended after
        // Await has returned.
        Routines::Run([this, task, name]() -> Task<> {
            try {
                // A void task yields no value to bind, so the branch is chosen at compile time.
                if constexpr (std::is_void_v<T>) {
                    co_await task;
                    seen.push_back(name + " done");
                } else {
                    auto value = co_await task;
                    seen.push_back(name + " " + Describe(value));
                }
            } catch (const OperationCanceledException&) {
                // Stands before the general handler, so a cancellation is recorded as such and not
                // by its message.
                seen.push_back(name + " canceled");
            } catch (const std::exception& e) {
                seen.push_back(name + " " + e.what());
            }
        }).Forget();
    }
    static std::string Describe(bool v) { return v ? "true" : "false"; }
    static std::string Describe(const std::string& v) { return v; }
    // A vector is recorded by its size: three items give "3".
    static std::string Describe(std::vector<int> v) { return std::to_string(v.size()); }

    testing::TestApp t;
    std::vector<std::string> seen;
};

TEST_F(CompletionSourceTest, EveryAwaiterResumesInlineWhenTheSourceCompletes) {
    CompletionSource<std::string> tapped;
    Await(tapped.GetTask(), "a");
    Await(tapped.GetTask(), "b");
    Await(tapped.GetTask(), "c");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(tapped.GetTask().Status(), TaskStatus::Pending);
    EXPECT_TRUE(tapped.TrySetResult("tap"));
    // Its place at the end of the list proves that all three awaiters ran inside TrySetResult.
    seen.push_back("returned");
    EXPECT_EQ(seen, (std::vector<std::string>{"a tap", "b tap", "c tap", "returned"}));
    Await(tapped.GetTask(), "late");
    EXPECT_EQ(seen.back(), "late tap") << "a completed source continues synchronously";
    EXPECT_EQ(TaskScheduler::Current().PendingCount(), 0u);
}

TEST_F(CompletionSourceTest, CompletesAtMostOnce) {
    struct Case {
        const char* first;
        TaskStatus status;
        const char* awaited;
    };
    const std::vector<Case> cases = {
        {"result", TaskStatus::Succeeded, "w true"},
        {"exception", TaskStatus::Faulted, "w Popup closed"},
        {"canceled", TaskStatus::Canceled, "w canceled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        seen.clear();
        CompletionSource<bool> closed;
        Await(closed.GetTask(), "w");
        // The order matches the indices picked by firstIndex: 0 result, 1 exception, 2 cancel.
        const std::vector<std::function<bool()>> attempts = {
            [&] { return closed.TrySetResult(true); },
            [&] { return closed.TrySetException(std::make_exception_ptr(std::runtime_error("Popup closed"))); },
            [&] { return closed.TrySetCanceled(); },
        };
        const std::string first = c.first;
        const int firstIndex = first == "result" ? 0 : first == "exception" ? 1 : 2;
        EXPECT_TRUE(attempts[firstIndex]());
        // The winning call is repeated too, so completing twice in the same way must also be
        // refused.
        for (auto& attempt : attempts) EXPECT_FALSE(attempt());
        EXPECT_EQ(closed.Status(), c.status);
        EXPECT_EQ(closed.GetTask().Status(), c.status);
        EXPECT_EQ(seen, (std::vector<std::string>{c.awaited})) << "resumed exactly once";
    }
    CompletionSource<> source;
    // The null exception is refused without completing the source, which stays pending.
    EXPECT_THROW(source.TrySetException(nullptr), std::invalid_argument);
    EXPECT_EQ(source.Status(), TaskStatus::Pending);
}

TEST_F(CompletionSourceTest, SharedTaskCopiesItsResultToEachAwaiter) {
    auto load = []() -> Task<std::vector<int>> {
        co_await NextFrame();
        co_return std::vector<int>{1, 2, 3};
    };
    // load() has already run up to its NextFrame here, so the shared task stays pending until a
    // frame is stepped.
    SharedTask<std::vector<int>> shared = load().Share();
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 3; ++i)
        Routines::Run([&, shared]() -> Task<> {
            auto items = co_await shared;
            sizes.push_back(items.size());
            items.clear();  // a copy: the next awaiter still sees three
        }).Forget();
    EXPECT_EQ(shared.Status(), TaskStatus::Pending);
    t.Frame();
    EXPECT_EQ(shared.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 3}));
    // The result is kept after completion, so a late awaiter still gets all three items without
    // another frame.
    Await(shared, "after");
    EXPECT_EQ(seen, (std::vector<std::string>{"after 3"}));
}

TEST_F(CompletionSourceTest, SharingAlsoWorksOnAnLvalueAndOnACompletedTask) {
    // The closure is destroyed at the end of this statement while the coroutine is still
    // suspended; that works because it captures nothing.
    auto pending = []() -> Task<> { co_await NextFrame(); }();
    SharedTask<> a = pending.Share();
    // Share takes the work out of the task it is called on, so the old handle is empty even though
    // it was an lvalue.
    EXPECT_FALSE(pending.IsValid());
    SharedTask<> b = std::move(Task<>::CompletedTask()).Share();
    EXPECT_EQ(a.Status(), TaskStatus::Pending);
    EXPECT_EQ(b.Status(), TaskStatus::Succeeded);
    Await(b, "b");
    // a is awaited after b but is still pending, so it adds nothing to seen before the frame.
    Await(a, "a");
    EXPECT_EQ(seen, (std::vector<std::string>{"b done"}));
    t.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"b done", "a done"}));
}

TEST_F(CompletionSourceTest, FailureOfASharedTaskIsLoggedOnlyIfNobodyAwaitedIt) {
    auto fail = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("download failed");
    };
    Log::Capture log;
    {
        // Both handles end with this block, before the errors are counted, so a report made on
        // their release is included.
        auto awaited = fail().Share();
        Await(awaited, "w");
        auto ignored = fail().Share();
        t.Frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"w download failed"}));
    // Both tasks failed; the one error belongs to ignored, as w received the other exception.
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    SharedTask<int> empty;
    EXPECT_FALSE(empty.IsValid());
    // Awaiting an empty handle throws at once instead of waiting for a completion that cannot
    // come.
    Await(empty, "empty");
    EXPECT_EQ(seen.back(), "empty awaiting an empty SharedTask");
}

TEST_F(CompletionSourceTest, AsTaskTurnsASharedTaskIntoAnOrdinaryOne) {
    CompletionSource<std::string> source;
    Task<std::string> own = source.GetTask().AsTask();
    std::string got;
    Routines::Run([&]() -> Task<> { got = co_await own; }).Forget();
    // No frame is stepped: the value passes through the adapting task to the routine inside this
    // call.
    source.TrySetResult("fed");
    EXPECT_EQ(got, "fed");
}

}  // namespace
}  // namespace engine
