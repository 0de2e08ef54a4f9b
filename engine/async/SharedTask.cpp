/*
 * Completes a shared task's state and resumes the coroutines waiting on it. TrySetException
 * settles the state first and then wakes the waiters, so code they run already sees the outcome.
 * The destructor logs a failure only if reporting was requested and no awaiter has read the
 * result.
 */
#include "engine/async/SharedTask.h"

#include "engine/core/Log.h"

namespace engine::detail {

SharedStateBase::~SharedStateBase() {
    if (!reportUnobserved || observed || status != TaskStatus::Faulted) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception("a shared task nobody awaited", e);
    } catch (...) {
        Log::UnknownException("a shared task nobody awaited");
    }
}

bool SharedStateBase::TrySetException(std::exception_ptr e) {
    if (!e) throw std::invalid_argument("TrySetException needs an exception");
    if (status != TaskStatus::Pending) return false;
    error = std::move(e);
    status = TaskStatus::Faulted;
    // Rethrowing exposes the exception's type: a cancellation turns Faulted into Canceled, which
    // the destructor does not log.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        status = TaskStatus::Canceled;
    } catch (...) {
    }
    ResumeWaiters();
    return true;
}

void SharedStateBase::ResumeWaiters() {
    auto list = std::move(waiters);
    waiters.clear();
    // Only `list` is used from here on: a resumed awaiter may release this state.
    for (Waiter* w : list)
        if (w->state == WaitState::Suspended) Resume(w->Wake());
}

}  // namespace engine::detail
