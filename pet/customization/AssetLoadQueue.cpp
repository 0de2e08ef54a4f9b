/*
 * Runs one load at a time on a State that the coroutine shares, so a load under way survives the
 * destruction of its queue object. Requests go to loadQueue when idle and to inactiveLoadQueue
 * during a run; Run swaps the second in and starts again until nothing waits.
 */
#include "pet/customization/AssetLoadQueue.h"

#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"

namespace Game::Quorbeline::View::Customization {

AssetLoadQueue::AssetLoadQueue(int queueDelay, engine::CancellationToken lifetime) {
    _state->queueDelay = queueDelay;
    _state->lifetime = std::move(lifetime);
}

void AssetLoadQueue::EnqueueLoadReference(Request request) {
    if (_state->queueRunning)
        _state->inactiveLoadQueue.push_back(std::move(request));
    else
        _state->loadQueue.push_back(std::move(request));
    Start(_state);
}

void AssetLoadQueue::Start(const std::shared_ptr<State>& state) {
    if (state->queueRunning || state->loadQueue.empty()) return;
    if (state->lifetime.IsCancellationRequested()) return;
    state->queueRunning = true;
    Run(state).Forget();
}

engine::Task<> AssetLoadQueue::Run(std::shared_ptr<State> state) {
    // The copy keeps the callable, and whatever it captured, alive until its task ends.
    Request newest = state->loadQueue.back();
    try {
        co_await newest();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("a customization item failed to load: {}", e.what());
    }
    // The queue still counts as running here, so requests made during the delay wait as well.
    co_await engine::DelayMs(state->queueDelay, engine::DelayType::Scaled, engine::Phase::Update, state->lifetime);
    // Drops the older requests unrun: if B and C arrived during A, C runs next and B goes here.
    state->loadQueue.clear();
    if (!state->inactiveLoadQueue.empty()) {
        state->loadQueue = std::move(state->inactiveLoadQueue);
        state->inactiveLoadQueue.clear();
        // Must come before Start, which returns at once while the flag is set.
        state->queueRunning = false;
        Start(state);
    } else {
        state->queueRunning = false;
    }
}

}  // namespace Game::Quorbeline::View::Customization
