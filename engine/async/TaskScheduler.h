#pragma once
// Resumes coroutines on the frame loop: one per App (App::Extension<TaskScheduler>()). Continuations run at
// TickOrder::PhysicsWaiters (FixedUpdate), Tasks (Update), LateTasks (LateUpdate) and EndOfFrameTasks;
// MainThread::Post callbacks at Tasks - 1. Within one run: cancellations, elapsed timers (by due time, then
// registration), yields, then polls; cancellations raised during the run are delivered at its end.
// Its destructor, after the World's, resumes every coroutine still waiting with cancellation.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/async/Waiter.h"
#include "engine/core/App.h"

namespace engine {

class TaskScheduler {
public:
    enum class Clock : std::uint8_t { Scaled, Unscaled, Realtime, Frames, Count };

    explicit TaskScheduler(App& app);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The running App's scheduler, created on first use; TryCurrent() is null when no App runs.
    static TaskScheduler& Current();
    static TaskScheduler* TryCurrent();

    App& GetApp() { return app_; }
    bool IsTearingDown() const { return tearingDown_; }
    // Coroutines waiting on the frame loop, on tasks or on completion sources.
    std::size_t PendingCount() const;

    // For the awaitables.
    // Phases without a continuation tick fall back to Update, with a warning (once per App).
    Phase Normalize(Phase phase);
    // Scaled time in FixedUpdate is the sum of fixed steps; elsewhere every clock is the frame's.
    double Now(Phase phase, Clock clock) const;
    void AddTimer(detail::Waiter* w, Clock clock, double due);
    void AddYield(detail::Waiter* w);
    void AddPoll(detail::Waiter* w);
    void Remove(detail::Waiter* w);
    void Track(detail::Waiter* w);  // waits on a task or a completion source
    void Untrack(detail::Waiter* w);
    // Takes the waiter out of what it waits on and resumes it with OperationCanceledException at the
    // next run of its phase; never resumes anything inside this call.
    void CancelWaiter(detail::Waiter* w);

private:
    static constexpr int kPhases = 4;
    static constexpr int kClocks = static_cast<int>(Clock::Count);
    // Timers arriving in due order (NextFrame loops, repeated equal delays) queue in O(1); the rest go to a
    // min-heap on (due, seq). Slots in the in-order lane are absolute, so dropping its head moves nothing.
    struct Timers {
        std::vector<detail::Waiter*> heap;
        std::vector<detail::Waiter*> inOrder;  // null where a waiter left
        std::size_t head = 0;
        std::size_t base = 0;  // slot of inOrder[0]
        double lastDue = 0;
        std::size_t Size() const;
        void Add(detail::Waiter* w);
        void Remove(detail::Waiter* w);
        detail::Waiter* PopDue(double now);
        void Collect(std::vector<detail::Waiter*>& out) const;
    };
    struct Queue {
        std::array<Timers, kClocks> timers;
        std::vector<detail::Waiter*> yields;
        std::vector<detail::Waiter*> polls;
        std::vector<detail::Waiter*> canceled;
        std::vector<detail::Waiter*> batch;
        bool pollsDirty = false;
    };
    static int Index(Phase phase);
    Queue& QueueOf(const detail::Waiter* w) { return queues_[Index(w->phase)]; }
    void Run(Phase phase);
    void DeliverCancellations(Queue& q);
    void CancelEverything();

    App& app_;
    std::array<Queue, kPhases> queues_;
    std::vector<App::TickId> ticks_;
    Callbacks<>::Id teardownListener_ = 0;
    detail::Waiter* tracked_ = nullptr;
    std::size_t trackedCount_ = 0;
    std::uint64_t nextSeq_ = 0;
    double fixedClock_ = 0;
    bool tearingDown_ = false;
    bool warnedPhase_ = false;
    TaskScheduler* previous_ = nullptr;
};

}  // namespace engine
