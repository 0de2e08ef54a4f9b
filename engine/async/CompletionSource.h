#pragma once
// A task completed by hand. Completes at most once overall: the first TrySet* wins and returns true. Every
// awaiter of GetTask() resumes inline inside that call. Copies share the same task; main thread only.
#include <memory>
#include <type_traits>

#include "engine/async/SharedTask.h"

namespace engine {

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::SharedState<T>>()) {}

    SharedTask<T> GetTask() const { return SharedTask<T>(state_); }
    TaskStatus Status() const noexcept { return state_->status; }
    bool IsCompleted() const noexcept { return state_->status != TaskStatus::Pending; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        auto keep = state_;
        return keep->TrySetResult(std::move(value));
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        auto keep = state_;
        return keep->TrySetResult();
    }
    // Throws std::invalid_argument for a null exception.
    bool TrySetException(std::exception_ptr error) {
        auto keep = state_;
        return keep->TrySetException(std::move(error));
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<detail::SharedState<T>> state_;
};

}  // namespace engine
