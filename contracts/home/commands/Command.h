#pragma once
// Small asynchronous actions built on demand by the container. The caller creates one, optionally sets it
// up through a chained setter, and awaits Execute(); the caller keeps the command alive until then.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace Utils::Commands {

class Command {
public:
    virtual ~Command() = default;

    // T receives its fields from the container's bindings; optional ones that find none keep their
    // defaults.
    template <class T>
    static std::shared_ptr<T> Create(engine::Container& container) {
        static_assert(std::is_base_of_v<Command, T>, "Create<T>: T must be a Command");
        return container.Instantiate<T>();
    }
    // Each extra object is offered first to the fields of its exact type (a std::shared_ptr<U> counts as
    // U); bindings fill the rest. An extra object that no field takes is a wiring error (engine::DiError).
    template <class T, class... A>
    requires(sizeof...(A) > 0) static std::shared_ptr<T> Create(engine::Container& container,
                                                                A&&... extraArgs) {
        static_assert(std::is_base_of_v<Command, T>, "Create<T>: T must be a Command");
        return container.Instantiate<T>(std::forward<A>(extraArgs)...);
    }

    // Failure is reported through the task. The same command may be executed again.
    virtual engine::Task<> Execute() = 0;
};

}  // namespace Utils::Commands
