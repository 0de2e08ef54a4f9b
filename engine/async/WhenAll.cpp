/*
 * Awaits a list of void tasks in order through Settled, which returns errors as values, so one
 * failure does not end the loop early.
 */
#include "engine/async/WhenAll.h"

#include "engine/core/Log.h"

namespace engine {
namespace detail {

void ReportExtraFailure(const std::exception_ptr& error, const char* where) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
        Log::Exception(where, e);
    } catch (...) {
        Log::UnknownException(where);
    }
}

Task<> WhenAllOfVoid(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        auto s = co_await Settled(task);
        Collect(first, s.error, "WhenAll");
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Must precede the call: PromiseBase copies the ambient token when the coroutine is created.
    detail::AmbientScope unbound{CancellationToken{}};
    return detail::WhenAllOfVoid(std::move(tasks));
}

}  // namespace engine
