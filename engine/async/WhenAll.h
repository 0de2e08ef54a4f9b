#pragma once
// Combinators. The tasks are already running (hot); these only wait.
//   WhenAll  completes when every task has ended, in list order the values; if any failed it rethrows the
//            first failure in list order (not in time), once all have ended. Later failures are logged
//            unless they are cancellations. The variadic form gives a tuple (std::monostate for Task<>),
//            or Task<> when every argument is a Task<>.
//   WhenAny  completes when the first task ends, with its index; if that task failed, with its exception.
//            The others run on as if forgotten. An empty list is an std::invalid_argument failure.
// Neither is bound to the lifetime of the routine that calls it; its awaiter is.
#include <cstddef>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace engine {
namespace detail {

// A failure after the one being rethrown: logged, so it is not lost.
void ReportExtraFailure(const std::exception_ptr& error, const char* where);

inline void Collect(std::exception_ptr& first, const std::exception_ptr& error, const char* where) {
    if (!error) return;
    if (!first)
        first = error;
    else
        ReportExtraFailure(error, where);
}

template <class T>
Task<std::vector<T>> WhenAllOf(std::vector<Task<T>> tasks) {
    std::vector<T> values;
    values.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        auto s = co_await Settled(task);
        Collect(first, s.error, "WhenAll");
        if (!first) values.push_back(std::move(*s.value));
    }
    if (first) std::rethrow_exception(first);
    co_return values;
}

Task<> WhenAllOfVoid(std::vector<Task<>> tasks);

template <class... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<Slot<Ts>...>>;

template <class... Ts, std::size_t... I>
Task<WhenAllResult<Ts...>> WhenAllPack(std::index_sequence<I...>, Task<Ts>... tasks) {
    std::tuple<Settlement<Ts>...> outcomes;
    ((std::get<I>(outcomes) = co_await Settled(tasks)), ...);
    std::exception_ptr first;
    (Collect(first, std::get<I>(outcomes).error, "WhenAll"), ...);
    if (first) std::rethrow_exception(first);
    if constexpr (!std::is_void_v<WhenAllResult<Ts...>>)
        co_return WhenAllResult<Ts...>(std::move(*std::get<I>(outcomes).value)...);
}

template <class T>
Task<> WatchForAny(Task<T> task, std::size_t index, CompletionSource<std::size_t> first) {
    auto s = co_await Settled(task);
    if (!s.error)
        first.TrySetResult(index);
    else if (!first.TrySetException(s.error))
        ReportExtraFailure(s.error, "WhenAny");
}

}  // namespace detail

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::AmbientScope unbound{CancellationToken{}};
    return detail::WhenAllOf<T>(std::move(tasks));
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Ts>
    requires(sizeof...(Ts) > 0)
Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
    detail::AmbientScope unbound{CancellationToken{}};
    return detail::WhenAllPack<Ts...>(std::index_sequence_for<Ts...>{}, std::move(tasks)...);
}

template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty())
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    detail::AmbientScope unbound{CancellationToken{}};
    CompletionSource<std::size_t> first;
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::WatchForAny<T>(std::move(tasks[i]), i, first).Forget();
    return first.GetTask().AsTask();
}

}  // namespace engine
