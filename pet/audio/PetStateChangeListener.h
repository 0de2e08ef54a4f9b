#pragma once
// Hears the pet's state changes from the moment its state machine exists: at once when it already runs,
// otherwise from QuorbelineInstanceReady on. Stop() removes the listener again.
#include <functional>
#include <memory>

#include "engine/signals/SignalBus.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/QuorbelineStateChangeData.h"

namespace Game::Quorbeline::Audio {

class PetStateChangeListener {
public:
    using Handler = std::function<void(const StateMachine::QuorbelineStateChangeData&)>;

    PetStateChangeListener() = default;
    PetStateChangeListener(const PetStateChangeListener&) = delete;
    PetStateChangeListener& operator=(const PetStateChangeListener&) = delete;
    ~PetStateChangeListener() { Stop(); }

    void Start(std::shared_ptr<QuorbelineInstance> instance, std::shared_ptr<engine::SignalBus> signalBus,
               Handler handler);
    void Stop();

private:
    void Attach();
    void OnStateChange(const StateMachine::QuorbelineStateChangeData& data);

    std::shared_ptr<QuorbelineInstance> _instance;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<StateMachine::StateMachine> _machine;  // the one listened to
    Handler _handler;
    bool _waitingForReady = false;
};

}  // namespace Game::Quorbeline::Audio
