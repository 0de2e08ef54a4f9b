/*
 * Parks coroutines on many kinds of waits, destroys the app that owns their scheduler, and checks
 * that each one is cancelled, unwound and freed. The coroutine bodies write to locals declared
 * outside the app's scope, so those locals must outlive the app: the catch blocks run while it is
 * being destroyed. The remaining test checks that the current scheduler follows the current app.
 */
#include "engine/async/TaskScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Counts the frames that unwound: its destructor runs when the coroutine frame is freed.
struct Frame {
    explicit Frame(int* live) : live(live) { ++*live; }
    ~Frame() { --*live; }
    // A copy would decrement the counter without ever having incremented it.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    int* live;
};

struct Owner : Component {};

Task<> HopNeverDrained(int* live) {
    Frame f(live);
    co_await SwitchToMainThread();
}

TEST(TaskSchedulerTest, TeardownUnwindsEveryWaitingCoroutine) {
    int live = 0;
    std::vector<std::string> canceled;
    Log::Capture log;
    auto record = [&](const char* name) { canceled.push_back(name); };
    // Declared outside the app's scope because the test reads it after teardown: cancelling the
    // coroutine that waits on it must leave the source itself pending.
    CompletionSource<int> never;
    {
        auto app = std::make_unique<testing::TestApp>();
        TaskScheduler::Current();
        auto wait = [&](const char* name, std::function<Task<>()> body) {
            // name and body are captured by value because wait returns while the coroutine is
            // still suspended, and references to its parameters would dangle.
            Routines::Run([&, name, body]() -> Task<> {
                Frame f(&live);
                try {
                    co_await body();
                } catch (const OperationCanceledException&) {
                    record(name);
                }
                // Awaiting again while tearing down fails at once instead of hanging.
                try {
                    co_await NextFrame();
                } catch (const OperationCanceledException&) {
                    record("and again");
                }
            }).Forget();
        };
        wait("delay", []() -> Task<> { co_await Delay(100, DelayType::Realtime, Phase::LateUpdate); });
        wait("poll", []() -> Task<> { co_await WaitUntil([] { return false; }); });
        wait("yield loop", []() -> Task<> {
            for (;;) co_await Yield(Phase::FixedUpdate);
        });
        wait("source", [&]() -> Task<> { co_await never.GetTask(); });
        wait("child", []() -> Task<> {
            co_await []() -> Task<> { co_await DelayFrames(1000); }();
        });
        wait("when all", []() -> Task<> {
            co_await WhenAll(Routines::Run([]() -> Task<> { co_await NextFrame(Phase::EndOfFrame); }),
                             Routines::Run([]() -> Task<> { co_await Delay(50); }));
        });
        Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
        // This routine catches nothing, so it adds to live but puts no entry in canceled.
        Routines::Start(owner, [&]() -> Task<> {
            Frame f(&live);
            co_await Delay(100);
        }).Forget();
        app->Frames(3);
        std::thread worker([&] { HopNeverDrained(&live).Forget(); });  // the app goes before the next drain
        worker.join();
        // Six coroutines from wait, the owner's routine and the worker's hop make 8 live frames.
        EXPECT_EQ(live, 8);
        EXPECT_GE(TaskScheduler::Current().PendingCount(), 8u);
    }
    EXPECT_EQ(live, 0) << "every frame unwound and was freed";
    // Sorting keeps the check independent of the order in which teardown reaches the waits. Six
    // names and six "and again" entries give the 12 expected strings.
    std::sort(canceled.begin(), canceled.end());
    EXPECT_EQ(canceled, (std::vector<std::string>{"and again", "and again", "and again", "and again", "and again",
                                                  "and again", "child", "delay", "poll", "source", "when all",
                                                  "yield loop"}));
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_EQ(never.Status(), TaskStatus::Pending);
}

// An App service made after the scheduler, as the asset catalog is.
struct LaterService {
    // The flag is static so that it can still be read once the instance is gone, and it is false
    // only while an instance stands.
    explicit LaterService(App&) { gone = false; }
    ~LaterService() { gone = true; }
    static inline bool gone = true;
};

TEST(TaskSchedulerTest, TasksStillWaitingWhenTheAppGoesEndWhileItsOtherServicesStand) {
    bool serviceStood = false;
    {
        auto app = std::make_unique<testing::TestApp>();
        // The scheduler is requested before LaterService, which makes the service the younger of
        // the two.
        TaskScheduler::Current();
        app->app().Extension<LaterService>();
        Routines::Run([&]() -> Task<> {
            try {
                co_await Delay(100);
            } catch (const OperationCanceledException&) {
                // Runs during the app's destruction. If the service had been destroyed first, gone
                // would be true here and serviceStood would stay false.
                serviceStood = !LaterService::gone;
            }
        }).Forget();
        app->Frames(1);
    }
    EXPECT_TRUE(serviceStood);
}

TEST(TaskSchedulerTest, EachAppHasItsOwnScheduler) {
    testing::TestApp first;
    TaskScheduler& a = TaskScheduler::Current();
    EXPECT_EQ(&a, &first.app().Extension<TaskScheduler>());
    EXPECT_EQ(&a, TaskScheduler::TryCurrent());
    {
        // The nested app is the current one for this scope only; afterwards the first app's
        // scheduler must be current again, at the same address.
        testing::TestApp second;
        EXPECT_NE(&TaskScheduler::Current(), &a);
        EXPECT_EQ(&TaskScheduler::Current().GetApp(), &second.app());
    }
    EXPECT_EQ(&TaskScheduler::Current(), &a);
}

}  // namespace
}  // namespace engine
