/*
 * Runs work in a TBB task group and keeps its outcome in a State shared by copies of the handle.
 * Start lets a task fill the state, while Finished builds one that is already settled. An
 * exception goes to the first Complete or, if none takes it, to the log when the last handle goes.
 */
#include "engine/jobs/JobHandle.h"

#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include <tbb/task_group.h>

#include "engine/core/Log.h"

namespace engine {

struct JobHandle::State {
    std::optional<tbb::task_group> group;  // empty for work that already ran inline
    std::atomic<bool> done{false};
    std::exception_ptr error;
    bool waited = false;

    void Wait() {
        // Finished sets waited and leaves group empty, so this return must come before group is
        // dereferenced.
        if (waited) return;
        group->wait();
        waited = true;
    }

    ~State() {
        Wait();
        if (!error) return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception("a job nobody completed", e);
        } catch (...) {
            Log::UnknownException("a job nobody completed");
        }
    }
};

JobHandle JobHandle::Start(std::function<void()> work) {
    JobHandle handle;
    handle.state_ = std::make_shared<State>();
    State* state = handle.state_.get();
    state->group.emplace();
    // A raw pointer: the state waits for this task before it is destroyed, and the last owner must never
    // be the worker itself.
    state->group->run([state, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            state->error = std::current_exception();
        }
        // Pairs with the acquire in IsCompleted: a caller that sees true also sees what the work
        // wrote. Jobs that threw get here too.
        state->done.store(true, std::memory_order_release);
    });
    return handle;
}

JobHandle JobHandle::Finished(std::exception_ptr error) {
    JobHandle handle;
    handle.state_ = std::make_shared<State>();
    handle.state_->error = std::move(error);
    handle.state_->done = true;
    handle.state_->waited = true;
    return handle;
}

void JobHandle::Complete() {
    if (!state_) return;
    state_->Wait();
    // Emptying the shared error first makes a later Complete return normally and keeps ~State from
    // logging it.
    if (auto error = std::exchange(state_->error, nullptr)) std::rethrow_exception(error);
}

bool JobHandle::IsCompleted() const {
    return !state_ || state_->done.load(std::memory_order_acquire);
}

}  // namespace engine
