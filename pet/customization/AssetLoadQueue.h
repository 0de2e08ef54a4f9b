#pragma once
// Loads for one attachment point, newest wins: while a load runs, later requests wait, and when it is
// done (and the delay has passed in game time) only the newest of them runs. A request that fails ends
// like one that succeeded, so the point keeps taking choices.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"

namespace Game::Quorbeline::View::Customization {

class AssetLoadQueue {
public:
    using Request = std::function<engine::Task<>()>;

    // The queue stops, with nothing more run, once the lifetime is cancelled.
    explicit AssetLoadQueue(int queueDelay, engine::CancellationToken lifetime = {});

    void EnqueueLoadReference(Request request);
    bool IsRunning() const { return _state->queueRunning; }

private:
    struct State {
        int queueDelay = 0;
        bool queueRunning = false;
        std::vector<Request> loadQueue;
        std::vector<Request> inactiveLoadQueue;
        engine::CancellationToken lifetime;
    };
    static void Start(const std::shared_ptr<State>& state);
    static engine::Task<> Run(std::shared_ptr<State> state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::Quorbeline::View::Customization
