/*
 * Pins down the contract of Task: when a continuation runs, how exceptions and cancellations
 * travel, and which failures reach the log. Bodies that need no wait run to their end inside the
 * call, while the others resume when a source is set or when the fixture's app runs a frame.
 * Logging is checked by opening a Log::Capture and letting the task handle go before the errors
 * are counted, since a failure that nobody awaited is reported only once its task has been let go.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

class TaskTest : public ::testing::Test {
protected:
    // Members are initialized before the constructor body, so the app already exists when the
    // scheduler is asked for.
    TaskTest() { TaskScheduler::Current(); }
    testing::TestApp t;
};

// The task is taken by value so that the coroutine frame owns it while waiting. The caller keeps
// *out alive until the coroutine has ended.
template <class T>
Task<> Store(Task<T> task, std::optional<T>* out) {
    *out = co_await task;
}

// Consumes a completed task and gives its value. The task must already be completed: Store then
// runs to its end inside the call, while the local it writes to still exists. If the task failed,
// the result is empty.
template <class T>
std::optional<T> ResultOf(Task<T>& task) {
    std::optional<T> out;
    Store(std::move(task), &out).Forget();
    return out;
}

TEST_F(TaskTest, AwaitingCompletedTasksContinuesSynchronously) {
    std::vector<std::string> log;
    auto immediate = [&]() -> Task<int> {
        log.push_back("inner");
        co_return 5;
    };
    auto task = Routines::Run([&]() -> Task<> {
        log.push_back("start");
        int a = co_await Task<int>::FromResult(7);
        int b = co_await immediate();
        co_await Task<>::CompletedTask();
        // 7 from the ready task and 5 from immediate give "sum 12".
        log.push_back("sum " + std::to_string(a + b));
    });
    // No frame has run: everything happened inside the call.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inner", "sum 12"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, PendingTaskResumesItsAwaitersInlineWhenItCompletes) {
    CompletionSource<int> source;
    std::vector<std::string> log;
    auto inner = [&]() -> Task<int> {
        int v = co_await source.GetTask();
        log.push_back("inner");
        co_return v * 2;
    };
    auto outer = Routines::Run([&]() -> Task<int> {
        int v = co_await inner();
        log.push_back("outer");
        co_return v + 1;
    });
    EXPECT_EQ(outer.Status(), TaskStatus::Pending);
    // Runs inner and then outer to their ends before it returns, which is why "set returned" comes
    // last. The value goes 20 * 2 = 40 in inner, then 40 + 1 = 41 in outer.
    source.TrySetResult(20);
    log.push_back("set returned");
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "set returned"}));
    EXPECT_EQ(ResultOf(outer), 41);
}

TEST_F(TaskTest, ExceptionsTravelUpAwaitChains) {
    auto failing = []() -> Task<int> {
        // Yielding first makes the throw happen during a frame, when middle and outer are already
        // suspended, instead of inside the initial call.
        co_await Yield();
        throw std::runtime_error("no food left");
    };
    auto middle = [&]() -> Task<int> { co_return co_await failing() + 1; };
    std::string caught;
    auto outer = Routines::Run([&]() -> Task<> {
        try {
            co_await middle();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    });
    Log::Capture log;
    t.Frame();
    EXPECT_EQ(caught, "no food left");
    EXPECT_EQ(outer.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(log.Count("error"), 0) << "an exception that reached an awaiter is not logged";
}

TEST_F(TaskTest, StatusOfEveryKindOfTask) {
    CompletionSource<int> never;
    struct Case {
        const char* name;
        std::function<Task<int>()> make;
        TaskStatus status;
        // Matches the rule in ReportUnobserved: an error is logged unless it is a cancellation or
        // was observed by an awaiter.
        bool loggedWhenDropped;
    };
    const std::vector<Case> cases = {
        {"FromResult", [] { return Task<int>::FromResult(1); }, TaskStatus::Succeeded, false},
        {"FromException", [] { return Task<int>::FromException(std::make_exception_ptr(std::logic_error("x"))); },
         TaskStatus::Faulted, true},
        {"FromCanceled", [] { return Task<int>::FromCanceled(); }, TaskStatus::Canceled, false},
        {"null FromException", [] { return Task<int>::FromException(nullptr); }, TaskStatus::Faulted, true},
        {"body throws cancellation",
         []() -> Task<int> {
             throw OperationCanceledException();
             // Never reached, but the co_return makes the lambda a coroutine. Without it the throw
             // would escape from make() instead of being stored in the task.
             co_return 0;
         },
         TaskStatus::Canceled, false},
        {"body throws", []() -> Task<int> {
             throw std::runtime_error("x");
             co_return 0;
         },
         TaskStatus::Faulted, true},
        {"pending", [&]() -> Task<int> { co_return co_await never.GetTask(); }, TaskStatus::Pending, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps one case's errors out of the next count.
        Log::Capture log;
        {
            // The task lives in an inner scope so that it is dropped, and its failure reported,
            // before the errors are counted.
            auto task = c.make();
            EXPECT_TRUE(task.IsValid());
            EXPECT_EQ(task.Status(), c.status);
            EXPECT_EQ(task.IsCompleted(), c.status != TaskStatus::Pending);
        }
        EXPECT_EQ(log.Count("error"), c.loggedWhenDropped ? 1 : 0) << log.All();
    }
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    // An empty task also reports Pending, so only IsValid tells it from one that is still running.
    EXPECT_EQ(empty.Status(), TaskStatus::Pending);
}

TEST_F(TaskTest, FireAndForgetLogsFailuresButNotCancellations) {
    struct Case {
        const char* name;
        std::function<Task<>()> body;
        bool forget;  // else the task is just dropped
        const char* logged;  // null: nothing
    };
    const std::vector<Case> cases = {
        {"failure after a frame, forgotten",
         []() -> Task<> {
             co_await NextFrame();
             throw std::runtime_error("feed failed");
         },
         true, "feed failed"},
        {"failure after a frame, dropped",
         []() -> Task<> {
             co_await NextFrame();
             throw std::runtime_error("bath failed");
         },
         false, "bath failed"},
        {"synchronous failure, dropped",
         []() -> Task<> {
             throw std::runtime_error("sync failed");
             co_return;
         },
         false, "sync failed"},
        {"not a std::exception",
         []() -> Task<> {
             co_await NextFrame();
             // An int matches no std::exception handler, so the report falls to the catch-all
             // branch and carries the generic text instead of a message.
             throw 42;
         },
         true, "unhandled exception in a fire-and-forget task"},
        {"cancellation", []() -> Task<> {
             co_await NextFrame();
             throw OperationCanceledException();
         },
         true, nullptr},
        {"success", []() -> Task<> { co_await NextFrame(); }, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Capture log;
        {
            auto task = c.body();
            if (c.forget) task.Forget();
            // Forget gives up the handle at once; a task that is merely dropped keeps it until the
            // end of this scope.
            EXPECT_EQ(task.IsValid(), !c.forget);
        }
        // Gives the bodies that wait for the next frame time to resume and fail while the capture
        // is still open.
        t.Frames(2);
        if (c.logged) {
            EXPECT_EQ(log.Count("error"), 1) << log.All();
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        } else {
            EXPECT_EQ(log.Count("error"), 0) << log.All();
        }
    }
    EXPECT_EQ(TaskScheduler::Current().PendingCount(), 0u);
}

TEST_F(TaskTest, ObservedFailureIsNotLoggedAgainWhenTheTaskIsDropped) {
    Log::Capture log;
    auto failed = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("seen")));
    bool caught = false;
    Routines::Run([&]() -> Task<> {
        try {
            co_await failed;
        } catch (const std::runtime_error&) {
            caught = true;
        }
    }).Forget();
    // Replacing the handle drops the failed task while the capture is open. The await above has
    // already delivered the error, so nothing may be logged.
    failed = Task<int>();
    EXPECT_TRUE(caught);
    EXPECT_EQ(log.Count("error"), 0);
}

// Both misuses surface as exceptions at the co_await, so the coroutine can catch them and carry
// on. The second await fails even though the task had completed with a value.
TEST_F(TaskTest, AwaitingTwiceOrAwaitingAnEmptyTaskIsALogicError) {
    std::vector<std::string> errors;
    Routines::Run([&]() -> Task<> {
        auto task = Task<int>::FromResult(3);
        co_await task;
        try {
            co_await task;
        } catch (const std::logic_error& e) {
            errors.push_back(e.what());
        }
        Task<> empty;
        try {
            co_await empty;
        } catch (const std::logic_error& e) {
            errors.push_back(e.what());
        }
    }).Forget();
    // A wrong count has to stop the test here, because the next lines index into errors.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("at most once"), std::string::npos);
    EXPECT_NE(errors[1].find("empty"), std::string::npos);
}

TEST_F(TaskTest, MoveOnlyResultsAndMoveAssignmentForgetsThePreviousTask) {
    // unique_ptr cannot be copied, so this compiles only if the result is moved all the way from
    // co_return to the awaiter.
    auto make = [](int v) -> Task<std::unique_ptr<int>> {
        co_await Yield();
        co_return std::make_unique<int>(v);
    };
    auto task = make(4);
    bool firstRan = false;
    // The lambda is named so that it outlives the frame run below: the coroutine body reaches
    // firstRan through the closure object.
    auto first = [&]() -> Task<> {
        co_await Yield();
        firstRan = true;
    };
    Task<> holder = first();
    holder = Task<>::CompletedTask();  // the replaced task runs on, forgotten
    t.Frame();
    EXPECT_TRUE(firstRan);
    // The frame above completed the task, as ResultOf requires.
    std::optional<std::unique_ptr<int>> value = ResultOf(task);
    ASSERT_TRUE(value && *value);
    EXPECT_EQ(**value, 4);
}

}  // namespace
}  // namespace engine
