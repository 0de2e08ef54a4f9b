/*
 * Debounces actions with two counters in a State shared by the dispatcher and its delayed runs.
 * Dispatch numbers the action and schedules RunLater, which after the wait runs it if its number
 * is unsettled and it still equals the latest action. RunPending, used by Flush and the
 * destructor, runs the latest action early and settles the numbers given so far.
 */
#include "sdk/studio/DebounceDispatcher.h"

#include <exception>

#include "engine/async/Delay.h"
#include "engine/core/App.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "sdk/studio/PendingWritesFlush.h"

namespace TirvelSdk {
namespace {

// The destructor gets here through Flush, and an exception leaving a destructor would end the
// program.
void RunAction(const DebounceDispatcher::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("A debounced SDK save failed: {}", e.what());
    }
}

engine::Task<> RunLater(std::shared_ptr<DebounceDispatcher::State> state, DebounceDispatcher::Action action,
                        std::uint64_t ticket) {
    co_await engine::DelayMs(state->debounceMs);
    // After dispatches 1 to 3 and a flush, settled is 3, so the three delayed runs stop here.
    if (ticket <= state->settled) co_return;
    if (!(state->prevDebouncedAction == action)) co_return;
    state->settled = ticket;
    RunAction(action);
}

}  // namespace

void DebounceDispatcher::State::RunPending() {
    if (settled >= dispatched || !prevDebouncedAction) return;
    // Settled before running, so an action that calls Flush does not run a second time.
    settled = dispatched;
    RunAction(prevDebouncedAction);
}

DebounceDispatcher::DebounceDispatcher(int debounceMs) : state_(std::make_shared<State>()) {
    state_->debounceMs = debounceMs;
    if (auto* app = engine::App::TryCurrent()) app->Extension<PendingWritesFlush>().Track(state_);
}

DebounceDispatcher::~DebounceDispatcher() {
    Flush();
    state_->prevDebouncedAction = nullptr;
}

void DebounceDispatcher::Dispatch(Action action) {
    state_->prevDebouncedAction = action;
    const std::uint64_t ticket = ++state_->dispatched;
    engine::Routines::Run([state = state_, action = std::move(action), ticket] {
        return RunLater(state, action, ticket);
    }).Forget();
}

void DebounceDispatcher::Flush() {
    state_->RunPending();
}

bool DebounceDispatcher::HasPending() const {
    return state_->settled < state_->dispatched;
}

}  // namespace TirvelSdk
