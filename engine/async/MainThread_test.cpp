/*
 * Checks that work handed over by a worker thread runs on the main thread inside Update, at a
 * fixed place in the frame and in posting order. The fixture and the posted work append names to
 * one shared vector, so comparing that vector proves the order. Workers are joined before a frame
 * runs, which keeps the vector free of concurrent access and guarantees that the work is already
 * queued.
 */
#include "engine/async/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

struct Hop {
    std::thread::id resumedOn;
    int frame = -1;
    std::vector<std::string>* seen = nullptr;
};

// A plain coroutine function: a capturing lambda started on the worker would dangle once the worker's
// statement ends.
Task<> HopToMain(Hop* hop) {
    co_await SwitchToMainThread();
    hop->resumedOn = std::this_thread::get_id();
    hop->frame = Time::FrameCount();
    hop->seen->push_back("hopped");
}

class MainThreadTest : public ::testing::Test {
protected:
    // The scheduler is obtained here on the test's thread, before a worker can ask IsCurrent. The
    // two ticks bracket the drain at Tasks - 1 and the task tick after it.
    MainThreadTest() {
        TaskScheduler::Current();
        t.app().AddTick(Phase::Update, TickOrder::Tasks - 2, [this] { seen.push_back("before drain"); });
        t.app().AddTick(Phase::Update, TickOrder::Tasks + 1, [this] { seen.push_back("after tasks"); });
    }
    testing::TestApp t;
    std::vector<std::string> seen;
};

TEST_F(MainThreadTest, CallbacksPostedFromAWorkerRunInUpdateBeforeContinuationsInPostingOrder) {
    const auto mainId = std::this_thread::get_id();
    bool onMain = true;
    // Started before the worker posts, yet expected after the three callbacks, since the drain
    // precedes the task tick.
    Routines::Run([&]() -> Task<> {
        co_await Yield();
        seen.push_back("continuation");
    }).Forget();
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsCurrent());
        for (const char* name : {"first", "second", "third"})
            MainThread::Post([&, name] {
                seen.push_back(name);
                onMain = onMain && std::this_thread::get_id() == mainId;
            });
    });
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs before the frame";
    t.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"before drain", "first", "second", "third", "continuation", "after tasks"}));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(MainThread::IsCurrent());
}

TEST_F(MainThreadTest, PostingDuringTheDrainWaitsForTheNextFrameAndFailuresAreLogged) {
    Log::Capture log;
    MainThread::Post([&] {
        seen.push_back("outer");
        // Lands in the queue that the drain has already swapped out, so it needs the second frame.
        MainThread::Post([&] { seen.push_back("inner"); });
        // Caught around this one item, so "next" still runs in the same frame.
        throw std::runtime_error("callback failed");
    });
    MainThread::Post([&] { seen.push_back("next"); });
    t.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"before drain", "outer", "next", "after tasks"}));
    EXPECT_TRUE(log.Contains("callback failed"));
    seen.clear();
    t.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"before drain", "inner", "after tasks"}));
}

TEST_F(MainThreadTest, SwitchToMainThreadHopsFromAWorkerAndContinuesAtOnceOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    Hop hop;
    hop.seen = &seen;
    std::thread worker([&] { HopToMain(&hop).Forget(); });  // as an SDK callback on its own thread would
    worker.join();
    EXPECT_TRUE(seen.empty());
    t.Frame();
    EXPECT_EQ(hop.resumedOn, mainId);
    EXPECT_EQ(hop.frame, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"before drain", "hopped", "after tasks"}));

    bool synchronous = false;
    // IsCurrent is true here, so await_suspend returns false and the body finishes inside Run,
    // without a frame.
    Routines::Run([&]() -> Task<> {
        co_await SwitchToMainThread();
        synchronous = true;
    }).Forget();
    EXPECT_TRUE(synchronous);
}

}  // namespace
}  // namespace engine
