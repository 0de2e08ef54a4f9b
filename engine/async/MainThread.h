#pragma once
// Work from other threads (SDK callbacks, finished downloads) is posted here and runs on the main thread at
// the start of Update (TickOrder::Tasks - 1), in posting order. Post() and SwitchToMainThread() are the
// module's only thread-safe entry points; everything else is main-thread only.
#include <coroutine>
#include <functional>
#include <type_traits>

#include "engine/async/Waiter.h"

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> callback);
    // True on the thread that created the task scheduler.
    static bool IsCurrent();
};

namespace detail {

class MainThreadAwaiter {
public:
    MainThreadAwaiter() noexcept {}  // not an aggregate: see Rethrow
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if constexpr (std::is_base_of_v<PromiseBase, P>) promise_ = &h.promise();
        if (MainThread::IsCurrent()) return false;
        handle_ = h;
        PostHop(this);  // the main thread may resume the coroutine before this returns: touch nothing after
        return true;
    }
    void await_resume();

    std::coroutine_handle<> handle_;
    PromiseBase* promise_ = nullptr;
    bool canceled_ = false;

private:
    static void PostHop(MainThreadAwaiter* hop);
};

// The scheduler's side. Drain runs what was posted; on teardown it drops callbacks and resumes the
// coroutines that hopped with cancellation. Returns whether anything was taken.
void SetMainThread();
bool DrainMainThread(bool teardown);

}  // namespace detail

// Continues on the main thread: at once when already there, else at the next drain.
detail::MainThreadAwaiter SwitchToMainThread();

}  // namespace engine
