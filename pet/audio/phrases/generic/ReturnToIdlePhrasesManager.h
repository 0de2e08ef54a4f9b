/*
 * Turns pet state changes into phrase attempts by comparing the types of the state left and the
 * state entered. The chance and the pool go to the base class, so a subclass has little more to do
 * than name LeftState. Injection or the full constructor has to come before Initialize, which
 * hands the pet and the signal bus to the listener.
 */
#pragma once
// A phrase attempt each time the pet comes back to idle from a state of type LeftState (the game's
// first state, which has none before it, does not count).
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/audio/PetStateChangeListener.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandomProc.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

template <class LeftState>
class ReturnToIdlePhrasesManager : public Base::PhrasesManagerWithPullByRandomProc,
                                   public engine::IInitializable,
                                   public engine::IDisposable {
public:
    ReturnToIdlePhrasesManager() = default;
    ReturnToIdlePhrasesManager(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool,
                               std::shared_ptr<engine::SignalBus> signalBus = nullptr)
        : PhrasesManagerWithPullByRandomProc(chance, std::move(instance), std::move(pool)),
          _signalBus(std::move(signalBus)) {}

    void Inject(engine::Injector& in) {
        InjectPool(in);
        in.Resolve(_signalBus);
    }

    void Initialize() override {
        // The callback holds a bare this and does not keep the manager alive; Dispose ends the
        // listening.
        _listener->Start(instance, _signalBus, [this](const auto& data) { OnStateChange(data); });
    }
    void Dispose() override { _listener->Stop(); }

private:
    void OnStateChange(const StateMachine::QuorbelineStateChangeData& data) {
        // A dynamic_cast of null gives null, so a change with no last state fails here without a
        // check of its own. Classes derived from LeftState match too.
        if (dynamic_cast<const LeftState*>(data.lastState.get()) &&
            dynamic_cast<const StateMachine::States::IdleState*>(data.currentState.get()))
            PlayPhrase();
    }

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<PetStateChangeListener> _listener = std::make_shared<PetStateChangeListener>();
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
