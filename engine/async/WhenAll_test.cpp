/*
 * Checks when WhenAll and WhenAny complete, which failure they pass on and which ones they log.
 * Members are small coroutines that end after a set number of frames, so each expected result
 * follows from counting frames. The fixture's Watch awaits the combined task in a forgotten
 * routine and stores the outcome, the frame and the values, which the tests read after running the
 * app forward.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

static_assert(std::is_same_v<decltype(WhenAll(std::declval<Task<>>(), std::declval<Task<>>())), Task<>>);
static_assert(std::is_same_v<decltype(WhenAll(std::declval<Task<int>>(), std::declval<Task<>>())),
                             Task<std::tuple<int, std::monostate>>>);

// Ends after the given number of frames: with the value, or with the failure if one is named.
Task<int> After(int frames, int value, std::string failure = {}) {
    co_await DelayFrames(frames);
    // The text "cancel" selects a cancellation, which WhenAll keeps out of the log when it is not
    // the first failure.
    if (failure == "cancel") throw OperationCanceledException();
    if (!failure.empty()) throw std::runtime_error(failure);
    co_return value;
}

// Records its own frame count on ending, so the order of the entries shows the order in which
// tasks ended. The vector must outlive the coroutine.
Task<> VoidAfter(int frames, std::vector<int>* ended) {
    co_await DelayFrames(frames);
    ended->push_back(frames);
}

class WhenAllTest : public ::testing::Test {
protected:
    WhenAllTest() { TaskScheduler::Current(); }

    // Awaits the task and records how it ended. outcome stays empty while the task is pending, so
    // "not yet" can be told from any result. Success and both handlers lead on to the line that
    // stores the frame.
    template <class T>
    void Watch(Task<T> task) {
        Routines::Run([this, task = std::move(task)]() mutable -> Task<> {
            try {
                // Only a vector<int> result is kept. Other types are awaited for their outcome
                // alone, and a void await has nothing to assign.
                if constexpr (std::is_same_v<T, std::vector<int>>)
                    value = co_await task;
                else
                    co_await task;
                outcome = "ok";
            } catch (const OperationCanceledException&) {
                outcome = "canceled";
            } catch (const std::exception& e) {
                outcome = e.what();
            }
            frame = Time::FrameCount();
        }).Forget();
    }

    testing::TestApp t;
    std::optional<std::string> outcome;
    int frame = -1;
    std::optional<std::vector<int>> value;
};

TEST_F(WhenAllTest, ValuesComeInListOrderOnceTheLastTaskEnds) {
    std::vector<Task<int>> tasks;
    tasks.push_back(After(3, 30));
    tasks.push_back(After(1, 10));
    tasks.push_back(Task<int>::FromResult(0));
    tasks.push_back(After(2, 20));
    // The members end on frames 3, 1, 0 and 2, so the whole ends on frame 3, yet the values keep
    // list order: 30, 10, 0, 20.
    Watch(WhenAll(std::move(tasks)));
    t.Frames(2);
    EXPECT_FALSE(outcome);
    t.Frames(3);
    EXPECT_EQ(outcome, "ok");
    EXPECT_EQ(frame, 3);
    EXPECT_EQ(value, (std::vector<int>{30, 10, 0, 20}));
}

TEST_F(WhenAllTest, TheFirstFailureInListOrderIsRethrownAfterAllEnded) {
    struct Member {
        int frames;
        std::string failure;
    };
    struct Case {
        const char* name;
        std::vector<Member> members;
        std::string outcome;
        int frame;
        int loggedErrors;  // later non-cancel failures
    };
    // In the second case the members end on frames 3, 1 and 5. The whole ends on frame 5 with
    // "first in list", and "first in time" is logged as the one extra failure although it happened
    // earlier.
    const std::vector<Case> cases = {
        {"all succeed", {{1, ""}, {2, ""}}, "ok", 2, 0},
        {"earlier in time is not first", {{3, "first in list"}, {1, "first in time"}, {5, ""}}, "first in list", 5, 1},
        {"a cancellation first in list", {{1, "cancel"}, {2, "broken"}}, "canceled", 2, 1},
        {"cancellations are not logged", {{2, "late"}, {1, "cancel"}}, "late", 2, 0},
        {"already failed members still wait", {{0, "at once"}, {4, ""}}, "at once", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcome.reset();
        Log::Capture log;
        // The cases share one app whose frame count keeps growing, so frames are compared relative
        // to this start.
        const int start = Time::FrameCount();
        std::vector<Task<int>> tasks;
        // A member with 0 frames is a task that has already failed before WhenAll sees it.
        for (const auto& m : c.members)
            tasks.push_back(m.frames == 0 ? Task<int>::FromException(std::make_exception_ptr(std::runtime_error(m.failure)))
                                          : After(m.frames, 1, m.failure));
        Watch(WhenAll(std::move(tasks)));
        // Six frames outlast the slowest member in the table, which takes 5.
        t.Frames(6);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(frame - start, c.frame);
        EXPECT_EQ(log.Count("error"), c.loggedErrors) << log.All();
    }
}

TEST_F(WhenAllTest, CancellingMembersCancelsTheWhole) {
    CancellationSource source;
    auto member = [](float seconds, CancellationToken ct) -> Task<> { co_await Delay(seconds, DelayType::Scaled, Phase::Update, ct); };
    std::vector<Task<>> tasks;
    tasks.push_back(member(10, source.Token()));
    // Holds an empty token, so the cancellation below cannot end it; it finishes by its own short
    // delay.
    tasks.push_back(member(0.05f, {}));
    tasks.push_back(member(20, source.Token()));
    Log::Capture log;
    Watch(WhenAll(std::move(tasks)));
    t.Frames(5);
    EXPECT_FALSE(outcome);
    source.Cancel();
    // A cancellation is delivered in the waiter's phase, so a frame runs before the outcome is
    // read.
    t.Frame();
    EXPECT_EQ(outcome, "canceled");
    // Two members were cancelled: the first cancellation is rethrown and the second is discarded
    // without a log entry.
    EXPECT_EQ(log.Count("error"), 0);
    EXPECT_EQ(TaskScheduler::Current().PendingCount(), 0u);
}

TEST_F(WhenAllTest, VariadicFormsAndEmptyLists) {
    std::vector<int> ended;
    std::optional<std::tuple<int, std::string, std::monostate>> mixed;
    bool bothDone = false;
    Routines::Run([&]() -> Task<> {
        auto name = []() -> Task<std::string> {
            co_await NextFrame();
            co_return "Quorbeline";
        };
        // Ends on frame 2 with its slowest member. The pair below starts then and needs 3 more
        // frames, so bothDone is set on frame 5. ended receives 1 from this call, then 1 and 3
        // from the next.
        mixed = co_await WhenAll(After(2, 7), name(), VoidAfter(1, &ended));
        co_await WhenAll(VoidAfter(3, &ended), VoidAfter(1, &ended));
        bothDone = true;
    }).Forget();
    t.Frames(2);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(std::get<0>(*mixed), 7);
    EXPECT_EQ(std::get<1>(*mixed), "Quorbeline");
    t.Frames(3);
    EXPECT_TRUE(bothDone);
    EXPECT_EQ(ended, (std::vector<int>{1, 1, 3}));

    // With no members the loop body never runs, so the task has succeeded before any frame.
    auto none = WhenAll(std::vector<Task<>>{});
    EXPECT_EQ(none.Status(), TaskStatus::Succeeded);
    auto noValues = WhenAll(std::vector<Task<int>>{});
    EXPECT_EQ(noValues.Status(), TaskStatus::Succeeded);

    outcome.reset();
    // The failure comes on frame 1, but the tuple form also waits for the other member, so the
    // outcome is read after 2 frames.
    Watch(WhenAll(After(1, 1, "tuple failed"), After(2, 2)));
    t.Frames(2);
    EXPECT_EQ(outcome, "tuple failed");
}

TEST_F(WhenAllTest, WhenAnyGivesTheIndexOfTheFirstToEnd) {
    std::optional<std::size_t> index;
    // Clears the previous result and starts a new race. index and outcome are captured by
    // reference, and the tasks move into the routine's closure.
    auto race = [&](std::vector<Task<int>> tasks) {
        index.reset();
        outcome.reset();
        Routines::Run([&, tasks = std::move(tasks)]() mutable -> Task<> {
            try {
                index = co_await WhenAny(std::move(tasks));
            } catch (const std::exception& e) {
                outcome = e.what();
            }
        }).Forget();
    };
    {
        std::vector<Task<int>> tasks;
        tasks.push_back(After(3, 0));
        tasks.push_back(After(1, 0));
        tasks.push_back(After(2, 0));
        race(std::move(tasks));
        EXPECT_FALSE(index);
        t.Frame();
        EXPECT_EQ(index, 1u);
    }
    {
        std::vector<Task<int>> tasks;
        tasks.push_back(After(2, 0));
        tasks.push_back(Task<int>::FromResult(1));
        tasks.push_back(Task<int>::FromResult(2));
        // The watchers start in list order: task 0 is pending, task 1 sets the result at once, and
        // task 2 comes too late.
        race(std::move(tasks));
        EXPECT_EQ(index, 1u) << "completed ones win synchronously, in list order";
    }
    {
        // Slower tasks from the blocks above may still end during this capture. They end with
        // values, and a late value is simply ignored, so the single error counted here belongs to
        // this race.
        Log::Capture log;
        std::vector<Task<int>> tasks;
        tasks.push_back(After(1, 0, "lost the race"));
        // Fails on frame 2, when the race is already decided. TrySetException then returns false
        // and the failure goes to the log.
        tasks.push_back(After(2, 0, "failed later"));
        race(std::move(tasks));
        t.Frames(3);
        EXPECT_FALSE(index);
        EXPECT_EQ(outcome, "lost the race");
        EXPECT_EQ(log.Count("error"), 1) << "the loser's failure is not swallowed";
        EXPECT_TRUE(log.Contains("failed later"));
    }
    // The failure is ready at once, so the outcome can be read without running a frame.
    race({});
    EXPECT_EQ(outcome, "WhenAny needs at least one task");
}

}  // namespace
}  // namespace engine
