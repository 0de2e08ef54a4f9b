#pragma once
// Task<T>, the coroutine type of asynchronous methods. Hot: calling the coroutine runs it up to its first
// suspension. co_await on a completed task continues synchronously; otherwise the awaiter resumes inline when
// the task completes. Move-only and awaited at most once (Share() it for more). Dropping it unawaited is
// Forget(): it runs on, a cancellation ending it stays quiet and any other failure is logged. An empty Task
// (default-constructed or moved from) never completes, and awaiting it throws std::logic_error.
// Lifetime binding: the promise carries a bound token, inherited from the bound routine running when the task
// is created or set by AttachTo, and registers on it once; every awaitable checks it before suspending and
// publishes itself as the promise's current waiter, which that registration cancels.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/TaskScheduler.h"
#include "engine/async/TaskStatus.h"
#include "engine/async/Waiter.h"
#include "engine/core/Cancellation.h"

namespace engine {

template <class T = void>
class Task;
template <class T = void>
class SharedTask;

namespace detail {

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        p.OnFinish();
        Waiter* w = std::exchange(p.awaiter, nullptr);
        if (p.MarkFinished()) {
            p.ReportUnobserved();
            h.destroy();
            return std::noop_coroutine();
        }
        return w ? w->Wake() : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_value(T value) { value_.emplace(std::move(value)); }
    void unhandled_exception() noexcept { CaptureException(); }
    T TakeValue() { return std::move(*value_); }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { CaptureException(); }
};

template <class T>
class TaskAwaiter : public Waiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) noexcept : task_(task) {}
    ~TaskAwaiter() {
        if (state == WaitState::Suspended) Detach();
    }

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!task_) throw std::logic_error("awaiting an empty Task");
        auto& tp = task_.promise();
        if (tp.awaited) throw std::logic_error("a Task is awaited at most once; Share() it to await it again");
        tp.awaited = true;
        if (!Begin(h, {}) || task_.done()) return false;
        scheduler = TaskScheduler::TryCurrent();
        if (scheduler && scheduler->IsTearingDown()) {
            canceled = true;
            return false;
        }
        tp.awaiter = this;
        if (scheduler) scheduler->Track(this);
        Suspend({});
        return true;
    }
    T await_resume() {
        Finish();
        auto& tp = task_.promise();
        tp.observed = true;
        if (tp.error) std::rethrow_exception(tp.error);
        if constexpr (!std::is_void_v<T>) return tp.TakeValue();
    }
    void Detach() override {
        task_.promise().awaiter = nullptr;
        if (scheduler) scheduler->Untrack(this);
    }

private:
    std::coroutine_handle<TaskPromise<T>> task_;
};

template <class T>
using Slot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Settlement {
    std::optional<Slot<T>> value;
    std::exception_ptr error;
};

// Awaits a task without throwing: its value or its failure, for the combinators.
template <class T>
class SettledAwaiter final : public TaskAwaiter<T> {
public:
    using TaskAwaiter<T>::TaskAwaiter;
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        try {
            return TaskAwaiter<T>::await_suspend(h);
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
    }
    Settlement<T> await_resume() {
        Settlement<T> s;
        if (failure_) {
            s.error = failure_;
            return s;
        }
        try {
            if constexpr (std::is_void_v<T>) {
                TaskAwaiter<T>::await_resume();
                s.value.emplace();
            } else {
                s.value.emplace(TaskAwaiter<T>::await_resume());
            }
        } catch (...) {
            s.error = std::current_exception();
        }
        return s;
    }

private:
    std::exception_ptr failure_;
};

// Not an aggregate: g++ 12 destroys an aggregate awaiter temporary twice when await_resume throws.
class Rethrow {
public:
    explicit Rethrow(std::exception_ptr e) noexcept : error(std::move(e)) {}
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    [[noreturn]] void await_resume() const { std::rethrow_exception(error); }

private:
    std::exception_ptr error;
};

struct TaskAccess {
    template <class T>
    static std::coroutine_handle<TaskPromise<T>> Handle(const Task<T>& task) noexcept {
        return task.h_;
    }
};

template <class T>
SettledAwaiter<T> Settled(const Task<T>& task) {
    return SettledAwaiter<T>(TaskAccess::Handle(task));
}

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        co_return std::move(value);
    }
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        co_return;
    }
    static Task FromException(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::invalid_argument("Task::FromException needs an exception"));
        co_await detail::Rethrow(std::move(error));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsValid() const noexcept { return static_cast<bool>(h_); }
    bool IsCompleted() const noexcept { return h_ && h_.done(); }
    TaskStatus Status() const noexcept { return IsCompleted() ? h_.promise().Outcome() : TaskStatus::Pending; }

    void Forget() noexcept { Release(); }
    // From now on the task also ends (quietly, at its next suspension) when the token is cancelled.
    Task& AttachTo(const CancellationToken& token) & {
        if (h_ && !h_.done()) h_.promise().Bind(token);
        return *this;
    }
    Task&& AttachTo(const CancellationToken& token) && { return std::move(AttachTo(token)); }

    // Consumes the task: the shared one can be awaited any number of times.
    SharedTask<T> Share();

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(h_); }

private:
    friend promise_type;
    friend struct detail::TaskAccess;
    explicit Task(std::coroutine_handle<promise_type> h) noexcept : h_(h) {}
    void Release() noexcept {
        auto h = std::exchange(h_, {});
        if (h && h.promise().MarkReleased()) {
            h.promise().ReportUnobserved();
            h.destroy();
        }
    }

    std::coroutine_handle<promise_type> h_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace detail
}  // namespace engine

#include "engine/async/SharedTask.h"
