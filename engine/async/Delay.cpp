/*
 * Builds the awaitables that hold a coroutine until a phase runs, a clock has advanced or a
 * predicate is met. The public functions just choose kind, clock and amount for a FrameAwaiter;
 * nothing is queued until it is awaited, when Register hands it to the current TaskScheduler. A
 * wait that ends at once is not queued, and its error or cancellation stays in the awaiter until
 * await_resume.
 */
#include "engine/async/Delay.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace detail {

FrameAwaiter::FrameAwaiter(Kind kind, Phase phase, TaskScheduler::Clock clock, double amount,
                           CancellationToken token, std::function<bool()> predicate, bool until)
    : token_(std::move(token)),
      predicate_(std::move(predicate)),
      amount_(amount),
      requested_(phase),
      clockKind_(clock),
      kind_(kind),
      until_(until) {}

// A coroutine destroyed while waiting takes its awaiter with it, so the scheduler must drop its
// pointer first.
FrameAwaiter::~FrameAwaiter() {
    if (state == WaitState::Suspended) Detach();
}

// Returns false when there is nothing to wait for; await_suspend passes that on and the coroutine
// continues at once.
bool FrameAwaiter::Register() {
    scheduler = &TaskScheduler::Current();
    if (scheduler->IsTearingDown()) {
        canceled = true;
        return false;
    }
    // Must come before the clock is read and the waiter queued, as both depend on the phase that
    // will really run.
    phase = scheduler->Normalize(requested_);
    switch (kind_) {
        case Kind::Timer:
            // The due time is absolute: DelayFrames(3) awaited in frame 3 is due in frame 6.
            scheduler->AddTimer(this, clockKind_, scheduler->Now(phase, clockKind_) + amount_);
            break;
        case Kind::Yield:
            scheduler->AddYield(this);
            break;
        case Kind::Poll:
            if (!predicate_) {
                error = std::make_exception_ptr(std::invalid_argument("WaitUntil/WaitWhile need a predicate"));
                return false;
            }
            // The first check happens inside the co_await. Its exception is stored so that it
            // surfaces in the coroutine, like one from a later poll.
            try {
                if (Poll()) return false;
            } catch (...) {
                error = std::current_exception();
                return false;
            }
            scheduler->AddPoll(this);
            break;
    }
    // Only a queued waiter gets here; the paths that returned false queued nothing.
    Suspend(token_);
    return true;
}

void FrameAwaiter::Detach() {
    if (scheduler) scheduler->Remove(this);
}

}  // namespace detail

namespace {

using detail::FrameAwaiter;

FrameAwaiter Timer(double seconds, DelayType type, Phase phase, CancellationToken ct) {
    // NaN fails every comparison, so it would slip past the test below and give a due time that is
    // never reached.
    if (std::isnan(seconds)) {
        Log::Warning("Delay of NaN seconds; waiting until the next run instead");
        seconds = 0;
    }
    if (seconds <= 0) return FrameAwaiter(FrameAwaiter::Kind::Yield, phase, {}, 0, std::move(ct));
    auto clock = type == DelayType::Scaled     ? TaskScheduler::Clock::Scaled
                 : type == DelayType::Unscaled ? TaskScheduler::Clock::Unscaled
                                               : TaskScheduler::Clock::Realtime;
    return FrameAwaiter(FrameAwaiter::Kind::Timer, phase, clock, seconds, std::move(ct));
}

}  // namespace

FrameAwaiter Delay(float seconds, DelayType type, Phase phase, CancellationToken ct) {
    return Timer(seconds, type, phase, std::move(ct));
}

FrameAwaiter DelayMs(int milliseconds, DelayType type, Phase phase, CancellationToken ct) {
    // Dividing by 1000.0 keeps the fraction: 100 ms is 0.1 s, where integer division would give 0.
    return Timer(milliseconds / 1000.0, type, phase, std::move(ct));
}

FrameAwaiter DelayFrames(int frames, Phase phase, CancellationToken ct) {
    if (frames <= 0) return FrameAwaiter(FrameAwaiter::Kind::Yield, phase, {}, 0, std::move(ct));
    return FrameAwaiter(FrameAwaiter::Kind::Timer, phase, TaskScheduler::Clock::Frames, frames, std::move(ct));
}

FrameAwaiter NextFrame(Phase phase, CancellationToken ct) { return DelayFrames(1, phase, std::move(ct)); }

FrameAwaiter Yield(Phase phase, CancellationToken ct) {
    return FrameAwaiter(FrameAwaiter::Kind::Yield, phase, {}, 0, std::move(ct));
}

FrameAwaiter WaitUntil(std::function<bool()> predicate, Phase phase, CancellationToken ct) {
    // The last argument is the predicate result that ends the wait: true here, false in WaitWhile.
    return FrameAwaiter(FrameAwaiter::Kind::Poll, phase, {}, 0, std::move(ct), std::move(predicate), true);
}

FrameAwaiter WaitWhile(std::function<bool()> predicate, Phase phase, CancellationToken ct) {
    return FrameAwaiter(FrameAwaiter::Kind::Poll, phase, {}, 0, std::move(ct), std::move(predicate), false);
}

FrameAwaiter WaitForFixedUpdate(CancellationToken ct) { return Yield(Phase::FixedUpdate, std::move(ct)); }

FrameAwaiter WaitForEndOfFrame(CancellationToken ct) { return Yield(Phase::EndOfFrame, std::move(ct)); }

}  // namespace engine
