#pragma once
// Internals shared by the module's awaitables. A suspended coroutine is represented by a Waiter that lives
// in its awaiter, so inside the coroutine frame; the scheduler and the task states only point at it.
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/async/TaskStatus.h"
#include "engine/core/App.h"
#include "engine/core/Cancellation.h"

namespace engine {

class TaskScheduler;

namespace detail {

// The token that coroutines created now are bound to: the running coroutine's own (main thread only).
CancellationToken& AmbientToken();

class AmbientScope {
public:
    explicit AmbientScope(CancellationToken token) : saved_(std::move(AmbientToken())) {
        AmbientToken() = std::move(token);
    }
    ~AmbientScope() { AmbientToken() = std::move(saved_); }
    AmbientScope(const AmbientScope&) = delete;
    AmbientScope& operator=(const AmbientScope&) = delete;

private:
    CancellationToken saved_;
};

// Resumes a coroutine; whatever it sets as ambient token is undone when it suspends again.
void Resume(std::coroutine_handle<> h);

enum class WaitState : std::uint8_t { Idle, Suspended, Ready, CancelQueued, Resumed };
enum class WaitList : std::uint8_t { None, Timer, InOrderTimer, Yield, Poll };

struct PromiseBase;

class Waiter {
public:
    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    // Leaves whatever it waits in (a timer queue, a task) without resuming.
    virtual void Detach() = 0;
    // Polled waiters: true when the condition holds.
    virtual bool Poll() { return true; }
    // Taken out of its source to be resumed now; returns the coroutine to resume.
    std::coroutine_handle<> Wake();

    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;  // null when the awaiting coroutine is not a Task
    TaskScheduler* scheduler = nullptr;
    Phase phase = Phase::Update;     // where a cancellation is delivered
    WaitState state = WaitState::Idle;
    bool canceled = false;
    std::exception_ptr error;
    CancellationRegistration tokenRegistration;
    // Bookkeeping of the scheduler list holding it.
    WaitList list = WaitList::None;
    std::uint8_t clock = 0;
    std::size_t slot = 0;
    std::uint64_t seq = 0;
    double due = 0;
    Waiter* prev = nullptr;
    Waiter* next = nullptr;
    bool tracked = false;

protected:
    ~Waiter() = default;

    // In await_suspend: records the coroutine; false if it must not suspend because it is cancelled.
    template <class P>
    bool Begin(std::coroutine_handle<P> h, const CancellationToken& token) {
        handle = h;
        if constexpr (std::is_base_of_v<PromiseBase, P>) promise = &h.promise();
        if (BoundCanceled() || token.IsCancellationRequested()) {
            canceled = true;
            return false;
        }
        return true;
    }
    // Once registered with its source: listens to the token and becomes the promise's current waiter.
    void Suspend(const CancellationToken& token);
    // In await_resume: throws the cancellation or the failure it was resumed with.
    void Finish();

private:
    bool BoundCanceled() const;
};

// What every Task promise shares: the bound lifetime token, the awaiter, the outcome, the ownership handshake.
struct PromiseBase {
    PromiseBase() : bound(AmbientToken()) {}
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    void OnSuspend(Waiter* w);
    void Bind(const CancellationToken& token);
    void OnFinish() noexcept;
    void CaptureException() noexcept;
    void ReportUnobserved() const noexcept;
    TaskStatus Outcome() const noexcept {
        return !error ? TaskStatus::Succeeded : canceled ? TaskStatus::Canceled : TaskStatus::Faulted;
    }
    // The frame is freed by whichever of the coroutine's end and the Task handle's release comes second;
    // atomic because a task started on a worker thread may be released there while the main thread ends it.
    static constexpr std::uint8_t kFinished = 1, kReleased = 2;
    bool MarkFinished() noexcept { return ownership.fetch_or(kFinished, std::memory_order_acq_rel) & kReleased; }
    bool MarkReleased() noexcept { return ownership.fetch_or(kReleased, std::memory_order_acq_rel) & kFinished; }

    CancellationToken bound;
    Waiter* current = nullptr;  // the awaiter of ours it is suspended on
    Waiter* awaiter = nullptr;  // who awaits this task
    std::exception_ptr error;
    bool canceled = false;
    bool awaited = false;
    bool observed = false;
    std::atomic<std::uint8_t> ownership{0};
    std::shared_ptr<void> keepAlive;  // a callable whose closure the body refers to

private:
    void RegisterBound();
    // Cancellation callbacks already collected by Cancel() still run after their registration is disposed,
    // and a coroutine resumed by an earlier callback may end meanwhile: the callback reaches us through this.
    std::shared_ptr<PromiseBase*> cell_;
    CancellationRegistration boundRegistration_;
};

}  // namespace detail
}  // namespace engine
