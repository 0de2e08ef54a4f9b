/*
 * Chains each piece of work to the one before through _tail, the task of the last work queued. Run
 * swaps in its own completion before starting, with no co_await in between, so two callers never
 * wait on the same predecessor.
 */
#include "home/commands/gameplay/contexts/ContextCommandsQueue.h"

#include <exception>

#include "engine/async/CompletionSource.h"
#include "engine/async/Routines.h"

namespace Game::Commands::Gameplay::Contexts {
namespace {

engine::Task<> RunAfter(engine::SharedTask<> previous, std::function<engine::Task<>()> work,
                        engine::CompletionSource<> done) {
    try {
        // Invalid for the first work queued, which has nothing to wait for.
        if (previous.IsValid()) {
            try {
                co_await previous;
            } catch (...) {
                // An earlier command's failure is its caller's.
                if (!previous.IsCompleted()) throw;
            }
        }
        co_await work();
        done.TrySetResult();
    } catch (...) {
        // Also releases whatever waits behind this work.
        done.TrySetException(std::current_exception());
    }
}

}  // namespace

engine::Task<> ContextCommandsQueue::Run(std::function<engine::Task<>()> work) {
    engine::CompletionSource<> done;
    auto previous = _tail;
    _tail = done.GetTask();
    engine::Routines::Start(_lifetime.Token(), [previous, work = std::move(work), done] {
        return RunAfter(previous, work, done);
    }).Forget();
    auto finished = done.GetTask();
    co_await finished;
}

}  // namespace Game::Commands::Gameplay::Contexts
