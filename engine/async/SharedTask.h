#pragma once
// SharedTask<T>: a task any number of coroutines can await, each getting a copy of the result. Copyable;
// made by Task::Share() or CompletionSource::GetTask(). A failure of a shared Task that nobody awaited is
// logged when the last copy goes.
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

template <class T>
class CompletionSource;

namespace detail {

class SharedStateBase {
public:
    SharedStateBase() = default;
    ~SharedStateBase();
    SharedStateBase(const SharedStateBase&) = delete;
    SharedStateBase& operator=(const SharedStateBase&) = delete;

    bool TrySetException(std::exception_ptr error);
    void Remove(Waiter* w) { std::erase(waiters, w); }

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<Waiter*> waiters;
    bool reportUnobserved = false;
    bool observed = false;

protected:
    // Callers keep the state alive: a resumed awaiter may drop the last other reference.
    void ResumeWaiters();
};

template <class T>
class SharedState final : public SharedStateBase {
public:
    template <class U>
    bool TrySetResult(U&& v) {
        if (status != TaskStatus::Pending) return false;
        value.emplace(std::forward<U>(v));
        status = TaskStatus::Succeeded;
        ResumeWaiters();
        return true;
    }
    std::optional<T> value;
};

template <>
class SharedState<void> final : public SharedStateBase {
public:
    bool TrySetResult() {
        if (status != TaskStatus::Pending) return false;
        status = TaskStatus::Succeeded;
        ResumeWaiters();
        return true;
    }
};

template <class T>
class SharedAwaiter final : public Waiter {
public:
    explicit SharedAwaiter(std::shared_ptr<SharedState<T>> shared) noexcept : shared_(std::move(shared)) {}
    ~SharedAwaiter() {
        if (state == WaitState::Suspended) Detach();
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!shared_) throw std::logic_error("awaiting an empty SharedTask");
        if (!Begin(h, {}) || shared_->status != TaskStatus::Pending) return false;
        scheduler = TaskScheduler::TryCurrent();
        if (scheduler && scheduler->IsTearingDown()) {
            canceled = true;
            return false;
        }
        shared_->waiters.push_back(this);
        if (scheduler) scheduler->Track(this);
        Suspend({});
        return true;
    }
    T await_resume() {
        Finish();
        shared_->observed = true;
        if (shared_->error) std::rethrow_exception(shared_->error);
        if constexpr (!std::is_void_v<T>) return *shared_->value;
    }
    void Detach() override {
        shared_->Remove(this);
        if (scheduler) scheduler->Untrack(this);
    }

private:
    std::shared_ptr<SharedState<T>> shared_;
};

template <class T>
Task<T> AwaitShared(SharedTask<T> shared);

template <class T>
Task<> ShareInto(Task<T> task, std::shared_ptr<SharedState<T>> state) {
    auto s = co_await Settled(task);
    if (s.error)
        state->TrySetException(s.error);
    else if constexpr (std::is_void_v<T>)
        state->TrySetResult();
    else
        state->TrySetResult(std::move(*s.value));
}

}  // namespace detail

template <class T>
class SharedTask {
public:
    SharedTask() = default;  // empty: awaiting it throws std::logic_error

    bool IsValid() const noexcept { return state_ != nullptr; }
    TaskStatus Status() const noexcept { return state_ ? state_->status : TaskStatus::Pending; }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }

    detail::SharedAwaiter<T> operator co_await() const { return detail::SharedAwaiter<T>(state_); }
    // A Task of its own that awaits this one, for WhenAll and WhenAny.
    Task<T> AsTask() const {
        detail::AmbientScope unbound{CancellationToken{}};
        return detail::AwaitShared(*this);
    }

private:
    friend class Task<T>;
    friend class CompletionSource<T>;
    explicit SharedTask(std::shared_ptr<detail::SharedState<T>> state) noexcept : state_(std::move(state)) {}

    std::shared_ptr<detail::SharedState<T>> state_;
};

namespace detail {

template <class T>
Task<T> AwaitShared(SharedTask<T> shared) {
    if constexpr (std::is_void_v<T>)
        co_await shared;
    else
        co_return co_await shared;
}

}  // namespace detail

template <class T>
SharedTask<T> Task<T>::Share() {
    if (!h_) throw std::logic_error("sharing an empty Task");
    auto state = std::make_shared<detail::SharedState<T>>();
    state->reportUnobserved = true;
    // Unbound, so the shared result reflects the task and not the lifetime of whoever shared it.
    detail::AmbientScope unbound{CancellationToken{}};
    detail::ShareInto<T>(std::move(*this), state).Forget();
    return SharedTask<T>(std::move(state));
}

}  // namespace engine
