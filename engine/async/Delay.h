#pragma once
// Awaitables on the frame loop. Each takes an optional token last; on cancellation the coroutine resumes with
// OperationCanceledException at the next run of its phase's task tick (or at the end of the current run if
// the token is cancelled during it), never inside Cancel(). An already cancelled token throws at the co_await.
//   Delay / DelayMs  the first run of the phase whose clock has advanced by the duration since the call;
//                    the frame of the call does not count. Scaled counts Time::DeltaTime (stops at time scale
//                    0), Unscaled the unscaled delta, Realtime Time::RealtimeSinceStartup (time spent in the
//                    background counts). In FixedUpdate, scaled time is the sum of fixed steps. <= 0: Yield.
//   DelayFrames(n)   that phase in frame Time::FrameCount() + n; NextFrame = DelayFrames(1), so a NextFrame
//                    awaited in Update before the task tick still waits for the next frame's Update.
//   Yield            the next run of the phase: this frame if its task tick has not run yet.
//   WaitUntil/While  the predicate is checked once at the co_await (true: continues synchronously), then once
//                    per run of the phase; a throwing predicate resumes the coroutine with its exception.
//                    Name a predicate that captures by value before the co_await: g++ 12 destroys a
//                    lambda made inside a co_await expression twice (tools/check-source-rules guards it).
//   WaitForFixedUpdate  after physics in the next fixed step to run (the current one if awaited inside a
//                    step before physics); WaitForEndOfFrame  this frame's EndOfFrame if not past it.
// Time is read at the co_await: in a frame, the clocks are that frame's (Time::*), between frames the last.
#include <coroutine>
#include <functional>

#include "engine/async/TaskScheduler.h"
#include "engine/async/Waiter.h"
#include "engine/core/App.h"
#include "engine/core/Cancellation.h"

namespace engine {

enum class DelayType { Scaled, Unscaled, Realtime };

namespace detail {

class FrameAwaiter final : public Waiter {
public:
    enum class Kind : std::uint8_t { Timer, Yield, Poll };

    FrameAwaiter(Kind kind, Phase phase, TaskScheduler::Clock clock, double amount, CancellationToken token,
                 std::function<bool()> predicate = {}, bool until = true);
    ~FrameAwaiter();

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!Begin(h, token_)) return false;
        return Register();
    }
    void await_resume() { Finish(); }

    void Detach() override;
    bool Poll() override { return predicate_() == until_; }

private:
    bool Register();

    CancellationToken token_;
    std::function<bool()> predicate_;
    double amount_;
    Phase requested_;
    TaskScheduler::Clock clockKind_;
    Kind kind_;
    bool until_;
};

}  // namespace detail

detail::FrameAwaiter Delay(float seconds, DelayType type = DelayType::Scaled, Phase phase = Phase::Update,
                           CancellationToken ct = {});
detail::FrameAwaiter DelayMs(int milliseconds, DelayType type = DelayType::Scaled, Phase phase = Phase::Update,
                             CancellationToken ct = {});
detail::FrameAwaiter DelayFrames(int frames, Phase phase = Phase::Update, CancellationToken ct = {});
detail::FrameAwaiter NextFrame(Phase phase = Phase::Update, CancellationToken ct = {});
detail::FrameAwaiter Yield(Phase phase = Phase::Update, CancellationToken ct = {});
detail::FrameAwaiter WaitUntil(std::function<bool()> predicate, Phase phase = Phase::Update,
                               CancellationToken ct = {});
detail::FrameAwaiter WaitWhile(std::function<bool()> predicate, Phase phase = Phase::Update,
                               CancellationToken ct = {});
detail::FrameAwaiter WaitForFixedUpdate(CancellationToken ct = {});
detail::FrameAwaiter WaitForEndOfFrame(CancellationToken ct = {});

}  // namespace engine
