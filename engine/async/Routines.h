#pragma once
// Routines bound to the lifetime of an object or a scene. When the lifetime token is cancelled (the object
// is destroyed, the scene unloads) the routine ends quietly with OperationCanceledException at its next
// suspension, even in a long Delay or while awaiting another task, and its code after that await never runs.
// Tasks created while a bound routine runs inherit its binding, so its helper coroutines stop with it;
// Routines::Run starts work that must outlive the owner.
//   Routines::Start(this, [this]() -> Task<> { co_await Delay(1); Jump(); });
// The callable is kept alive until its coroutine ends, so lambda captures stay valid.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

// Binds an already started task and forgets it. Tasks it started before this call are not bound.
void StartRoutine(const Object& owner, Task<> task);
void StartRoutine(const Scene& scene, Task<> task);

class Routines {
public:
    // Calls fn() bound to the token and returns its task (dropping it is Forget()). With a token that is
    // already cancelled fn is not called and the task is canceled.
    template <class F>
    static auto Start(const CancellationToken& lifetime, F&& fn) -> std::invoke_result_t<std::decay_t<F>&> {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        if (lifetime.IsCancellationRequested()) return Result::FromCanceled();
        auto keep = std::make_shared<std::decay_t<F>>(std::forward<F>(fn));
        Result task = [&] {
            detail::AmbientScope scope{lifetime};
            return (*keep)();
        }();
        if (auto h = detail::TaskAccess::Handle(task)) h.promise().keepAlive = std::move(keep);
        return task;
    }
    template <class F>
    static auto Start(const Object& owner, F&& fn) {
        return Start(owner.LifetimeToken(), std::forward<F>(fn));
    }
    template <class F>
    static auto Start(const Object* owner, F&& fn) -> std::invoke_result_t<std::decay_t<F>&> {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        if (!owner)
            return Result::FromException(std::make_exception_ptr(std::invalid_argument("Routines::Start without an owner")));
        return Start(owner->LifetimeToken(), std::forward<F>(fn));
    }
    template <class F>
    static auto Start(const Scene& scene, F&& fn) {
        return Start(scene.LifetimeToken(), std::forward<F>(fn));
    }
    // The lifetime the running coroutine is bound to (its own and those it inherited); none outside a
    // bound routine. A cancellation caught while this is cancelled is the routine's own ending.
    static CancellationToken CurrentLifetime() { return detail::AmbientToken(); }
    // Unbound, even when called from a bound routine.
    template <class F>
    static auto Run(F&& fn) {
        return Start(CancellationToken::None(), std::forward<F>(fn));
    }
};

}  // namespace engine
