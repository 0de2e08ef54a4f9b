/*
 * Takes a coroutine from suspension through wake-up or cancellation back into its body. Suspend
 * arms the cancellation callback and makes the waiter its promise's current one, Wake takes it off
 * the scheduler, and Finish rethrows the outcome as the coroutine resumes. Finish also sets the
 * thread's ambient token to the promise's bound one, so tasks created from there inherit it;
 * Resume puts the previous token back.
 */
#include "engine/async/Waiter.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"

namespace engine::detail {

CancellationToken& AmbientToken() {
    thread_local CancellationToken token;
    return token;
}

void Resume(std::coroutine_handle<> h) {
    AmbientScope scope{CancellationToken{}};
    h.resume();
}

std::coroutine_handle<> Waiter::Wake() {
    if (scheduler) scheduler->Untrack(this);
    state = WaitState::Ready;
    return handle;
}

bool Waiter::BoundCanceled() const { return promise && promise->bound.IsCancellationRequested(); }

void Waiter::Suspend(const CancellationToken& token) {
    state = WaitState::Suspended;
    if (scheduler && token.CanBeCanceled())
        tokenRegistration = token.Register([this] { scheduler->CancelWaiter(this); });
    if (promise) promise->OnSuspend(this);
}

void Waiter::Finish() {
    tokenRegistration.Dispose();
    state = WaitState::Resumed;
    if (promise) {
        if (promise->current == this) promise->current = nullptr;
        AmbientToken() = promise->bound;
    } else {
        AmbientToken() = CancellationToken{};
    }
    if (canceled) throw OperationCanceledException();
    if (error) std::rethrow_exception(error);
}

PromiseBase::~PromiseBase() {
    // Callbacks share this cell, so one that runs late finds null instead of a freed promise.
    if (cell_) *cell_ = nullptr;
}

void PromiseBase::OnSuspend(Waiter* w) {
    current = w;
    // A non-null cell_ means a registration was already made, so later suspensions skip this.
    if (!cell_ && bound.CanBeCanceled()) RegisterBound();
}

void PromiseBase::RegisterBound() {
    if (!cell_) cell_ = std::make_shared<PromiseBase*>(this);
    boundRegistration_ = bound.Register([cell = cell_] {
        PromiseBase* p = *cell;
        if (p && p->current && p->current->scheduler) p->current->scheduler->CancelWaiter(p->current);
    });
}

void PromiseBase::Bind(const CancellationToken& token) {
    if (!token.CanBeCanceled() || token == bound) return;
    // With two lifetimes the tokens are linked, so either one cancels the coroutine.
    bound = bound.CanBeCanceled() ? CancellationSource::CreateLinked({bound, token}).Token() : token;
    RegisterBound();
}

void PromiseBase::OnFinish() noexcept {
    current = nullptr;
    boundRegistration_.Dispose();
}

void PromiseBase::CaptureException() noexcept {
    error = std::current_exception();
    try {
        // A bare throw needs an exception in flight, so call this only from inside a handler.
        throw;
    } catch (const OperationCanceledException&) {
        canceled = true;
    } catch (...) {
    }
}

void PromiseBase::ReportUnobserved() const noexcept {
    if (!error || canceled || observed) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception("a fire-and-forget task", e);
    } catch (...) {
        Log::UnknownException("a fire-and-forget task");
    }
}

}  // namespace engine::detail
