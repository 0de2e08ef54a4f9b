/*
 * Checks that a routine stops when its owner's lifetime ends, and that unbound work carries on.
 * The tests start routines on pets, a scene or a bare token, run a few frames, end the lifetime
 * and run more frames, then compare step counters and task states. Destroy takes effect in Cleanup
 * and the cancellation arrives at the following task tick, so two frames pass before a routine
 * counts as canceled. The captured log separates quiet endings from real failures.
 */
#include "engine/async/Routines.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Counts progress twice: per pet while it lives, and in a static total that stays valid after the
// pet's memory is released.
struct Pet : Component {
    int after = 0;  // code after an await ran
    int steps = 0;
    static inline int allSteps = 0;  // readable once the pets are gone
    // A helper coroutine of the component; it inherits the binding of the routine that calls it.
    Task<> Walk() {
        for (;;) {
            co_await NextFrame();
            ++steps;
            ++allSteps;
        }
    }
};

class RoutinesTest : public ::testing::Test {
protected:
    RoutinesTest() { TaskScheduler::Current(); }
    Pet* NewPet(const char* name = "Quorbeline") { return GameObject::Create(name)->AddComponent<Pet>(); }
    std::size_t Pending() { return TaskScheduler::Current().PendingCount(); }

    testing::TestApp t;
    Log::Capture log;
};

TEST_F(RoutinesTest, DestroyedOwnerEndsTheRoutineQuietlyWhateverItAwaits) {
    // The gate case captures this variable by reference, so assigning a new source in the loop
    // gives the body a fresh, uncompleted one.
    CompletionSource<> gate;
    struct Case {
        const char* name;
        std::function<Task<>(Pet*)> body;
    };
    const std::vector<Case> cases = {
        {"a long delay",
         [](Pet* pet) -> Task<> {
             co_await Delay(100);
             ++pet->after;
         }},
        {"a predicate that never holds",
         [](Pet* pet) -> Task<> {
             co_await WaitUntil([] { return false; }, Phase::LateUpdate);
             ++pet->after;
         }},
        {"a loop on frames",
         [](Pet* pet) -> Task<> {
             for (;;) {
                 co_await NextFrame(Phase::EndOfFrame);
                 ++pet->steps;
                 ++Pet::allSteps;
             }
         }},
        {"a completion source completed later",
         [&](Pet* pet) -> Task<> {
             co_await gate.GetTask();
             ++pet->after;
         }},
        {"its own helper coroutine",
         [](Pet* pet) -> Task<> {
             co_await pet->Walk();
             ++pet->after;
         }},
        {"helpers it forgot",
         [](Pet* pet) -> Task<> {
             // Nobody awaits this helper, so only the binding it inherits can stop it.
             pet->Walk().Forget();
             co_await Delay(100);
             ++pet->after;
         }},
        {"WhenAll of helpers",
         [](Pet* pet) -> Task<> {
             co_await WhenAll(pet->Walk(), pet->Walk());
             ++pet->after;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gate = CompletionSource<>();
        Pet* pet = NewPet();
        Task<> routine = Routines::Start(pet, [&c, pet] { return c.body(pet); });
        t.Frames(3);
        EXPECT_EQ(pet->after, 0);
        // Takes effect in the Cleanup of the next frame, so pet must not be read after that frame;
        // the later checks use the static total.
        GameObject::Destroy(pet->GetGameObject());
        t.Frame();  // destroyed in Cleanup; the memory is gone after this frame
        const int steps = Pet::allSteps;
        EXPECT_EQ(routine.Status(), TaskStatus::Pending) << "cancellation is delivered at the next task tick";
        t.Frame();
        EXPECT_EQ(routine.Status(), TaskStatus::Canceled);
        // Completing the source after the cancellation must not resume the body a second time.
        gate.TrySetResult();
        t.Frames(3);
        // Zero shows that no wait of the ended routine is still registered with the scheduler,
        // such as the 100-second delay.
        EXPECT_EQ(Pending(), 0u);
        EXPECT_EQ(Pet::allSteps, steps) << "no helper ran on";
    }
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(RoutinesTest, CodeAfterTheAwaitNeverRunsOnceTheOwnerIsDestroyed) {
    // Destroyed in the frame the delay ends, before the task tick: the cancellation wins.
    Pet* pet = NewPet();
    GameObject* go = pet->GetGameObject();
    // The tick stays registered for all five frames but uses go only in frame 3, so the dangling
    // pointer is not touched later.
    t.app().AddTick(Phase::Update, TickOrder::Components, [go] {
        if (Time::FrameCount() == 3) GameObject::DestroyImmediate(go);
    });
    std::vector<std::string> seen;
    Routines::Start(*pet, [pet, &seen]() -> Task<> {
        try {
            co_await Delay(0.05f);
            seen.push_back("after " + pet->GetName());
        } catch (const OperationCanceledException&) {
            // Only seen is used here, because pet is already destroyed when the cancellation
            // arrives.
            seen.push_back("canceled");
            // Rethrowing lets the routine end as canceled; swallowing the exception would make it
            // complete normally.
            throw;
        }
    });
    t.Frames(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"canceled"}));
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(RoutinesTest, AttachingAStartedTaskBindsItFromItsNextSuspension) {
    Pet* pet = NewPet();
    Pet* other = NewPet("other");
    // Walk has already run to its first NextFrame when the token is attached, so the binding has
    // to reach a wait that is in progress.
    StartRoutine(*pet, pet->Walk());
    Task<> walk = other->Walk();
    CancellationSource stop;
    walk.AttachTo(stop.Token());
    t.Frames(3);
    EXPECT_EQ(pet->steps, 3);
    EXPECT_EQ(other->steps, 3);
    // The other pet stays alive, so its count stopping at 3 can come only from this token.
    stop.Cancel();
    GameObject::Destroy(pet->GetGameObject());
    t.Frames(2);
    EXPECT_EQ(other->steps, 3);
    EXPECT_EQ(walk.Status(), TaskStatus::Canceled);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(RoutinesTest, DestroyingASceneCancelsRoutinesOfItsObjectsAndOfTheScene) {
    World& world = World::Current();
    Scene& garden = world.CreateScene("Garden");
    Pet* flower = GameObject::Create("flower", garden)->AddComponent<Pet>();
    Pet* survivor = NewPet("survivor");
    int sceneTicks = 0;
    Routines::Start(flower, [flower] { return flower->Walk(); });
    Routines::Start(garden, [&]() -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++sceneTicks;
        }
    });
    Routines::Start(survivor, [survivor] { return survivor->Walk(); });
    t.Frames(2);
    // Ends both the scene's own routine and the one on flower, while survivor keeps walking: 2
    // frames before plus 3 after give 5 steps.
    world.DestroyScene(garden);
    t.Frames(3);
    EXPECT_EQ(sceneTicks, 2);
    EXPECT_EQ(survivor->steps, 5);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(RoutinesTest, RunEscapesTheBindingAndOtherTasksRunOnWhenTheirAwaiterEnds) {
    Pet* pet = NewPet();
    int saved = 0;
    Task<> unrelated;
    Routines::Start(pet, [&]() -> Task<> {
        Routines::Run([&]() -> Task<> {
            // The owner is destroyed in frame 2 and its routine canceled in frame 3, so delays of
            // 4 and 5 frames both finish after the binding has ended.
            co_await DelayFrames(4);
            ++saved;
        }).Forget();
        unrelated = Routines::Run([]() -> Task<> {
            co_await DelayFrames(5);
            throw std::runtime_error("save failed");
        });
        // Sharing lets the routine await the task while the test keeps its own handle to the same
        // result. When the routine is canceled, its wait ends but the task runs on to its failure.
        auto shared = std::move(unrelated).Share();
        unrelated = shared.AsTask();
        co_await shared;
        ++pet->after;
    }).Forget();
    t.Frame();
    GameObject::Destroy(pet->GetGameObject());
    t.Frames(6);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(unrelated.Status(), TaskStatus::Faulted);
    // Replacing the last handle drops the failure unobserved, which is what puts it in the log
    // before the count is read.
    unrelated = Task<>();
    EXPECT_EQ(log.Count("error"), 1) << "the failure nobody awaited any more is logged";
    EXPECT_TRUE(log.Contains("save failed"));
}

TEST_F(RoutinesTest, StartWithoutALiveOwnerDoesNotRunTheBody) {
    CancellationSource gone;
    gone.Cancel();
    bool ran = false;
    // Start checks the token before calling the body, so ran stays false and the returned task is
    // canceled from the outset.
    auto canceled = Routines::Start(gone.Token(), [&]() -> Task<> {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    // The cast selects the pointer overload, which turns a null owner into a task faulted with
    // std::invalid_argument instead of throwing at the caller.
    auto faulted = Routines::Start(static_cast<const Object*>(nullptr), []() -> Task<> { co_return; });
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    // Forgetting the faulted task logs its exception, while the canceled one adds nothing, hence a
    // count of one.
    faulted.Forget();
    EXPECT_EQ(log.Count("error"), 1);
}

}  // namespace
}  // namespace engine
