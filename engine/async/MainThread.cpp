/*
 * Keeps one mutex-guarded queue of callbacks and suspended coroutines that threads fill through
 * Post and PostHop and DrainMainThread empties. A drain takes the whole queue at once and works
 * through it in order, so work posted meanwhile waits for the next drain. Until SetMainThread has
 * recorded a thread, IsCurrent is false everywhere and SwitchToMainThread suspends even on the
 * future main thread.
 */
#include "engine/async/MainThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds either a callback or a hop; the drain tells them apart by whether hop is null.
struct Item {
    std::function<void()> callback;
    detail::MainThreadAwaiter* hop = nullptr;
};

struct Queue {
    std::mutex mutex;
    std::vector<Item> items;
    std::thread::id main;
    bool hasMain = false;
};

Queue& Shared() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    if (!callback) return;
    auto& q = Shared();
    std::lock_guard lock(q.mutex);
    q.items.push_back({std::move(callback), nullptr});
}

bool MainThread::IsCurrent() {
    auto& q = Shared();
    std::lock_guard lock(q.mutex);
    return q.hasMain && q.main == std::this_thread::get_id();
}

namespace detail {

void MainThreadAwaiter::PostHop(MainThreadAwaiter* hop) {
    auto& q = Shared();
    std::lock_guard lock(q.mutex);
    q.items.push_back({nullptr, hop});
}

void MainThreadAwaiter::await_resume() {
    AmbientToken() = promise_ ? promise_->bound : CancellationToken{};
    if (canceled_ || (promise_ && promise_->bound.IsCancellationRequested())) throw OperationCanceledException();
}

void SetMainThread() {
    auto& q = Shared();
    std::lock_guard lock(q.mutex);
    q.main = std::this_thread::get_id();
    q.hasMain = true;
}

bool DrainMainThread(bool teardown) {
    std::vector<Item> items;
    {
        auto& q = Shared();
        std::lock_guard lock(q.mutex);
        // Swapping under the lock and running after its release lets a callback call Post without
        // deadlocking on the non-recursive mutex.
        items.swap(q.items);
    }
    for (auto& item : items) {
        if (item.hop) {
            // Set before Resume because await_resume reads it during that call.
            item.hop->canceled_ = teardown;
            Resume(item.hop->handle_);
        } else if (!teardown) {
            try {
                item.callback();
            } catch (const std::exception& e) {
                Log::Exception("a main-thread callback", e);
            } catch (...) {
                Log::UnknownException("a main-thread callback");
            }
        }
    }
    return !items.empty();
}

}  // namespace detail

detail::MainThreadAwaiter SwitchToMainThread() { return detail::MainThreadAwaiter(); }

}  // namespace engine
