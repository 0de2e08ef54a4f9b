/*
 * Chooses the first state from a remote switch and reports each pull to two audiences: the pet's
 * own state machine, which gets an input when a pull starts and when it ends, and the listeners of
 * the three events. Inject has to run before Initialize, which reads the switch through the
 * service resolved there and then enters the default state.
 */
#include "care/cleaning/CleaningStateMachine.h"

#include <exception>

#include "care/cleaning/AutoDirtPick.h"
#include "care/cleaning/DirtyPickState.h"
#include "engine/core/Log.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Cleaning {

namespace Inputs = Game::Quorbeline::StateMachine::Inputs;
using Utils::StateMachine::BaseState;

void CleaningStateMachine::Inject(engine::Injector& in) {
    // Kept weak: a strong pointer would form a cycle if the container owns this machine.
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_remoteConfigService);
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    in.Resolve(instance);
    _quorbelineInstance = instance;
}

void CleaningStateMachine::Initialize() {
    try {
        // The text "true" also counts as true, while "maybe" ends in manual picking.
        _isAutoClick = _remoteConfigService->GetValue(kAutoClickKey).BoolValue();
    } catch (const std::exception& e) {
        engine::Log::Warning("Cleaning: \"{}\" is unreadable ({}); the player picks the pieces", kAutoClickKey, e.what());
        _isAutoClick = false;
    }
    // Has to follow the read, since SetDefault chooses the state by _isAutoClick.
    SetDefault();
}

void CleaningStateMachine::SetDefault() {
    SetState(_isAutoClick ? BaseState::GetStateCreator<AutoDirtPick>() : BaseState::GetStateCreator<DirtyPickState>());
}

void CleaningStateMachine::InvokeStartCleaning(const CleaningEventData& data) {
    // The pet hears of the pull before the listeners do. If the instance is gone or has no state
    // machine, only the listeners are told.
    if (auto instance = _quorbelineInstance.lock(); instance && instance->StateMachine())
        instance->StateMachine()->ProcessInput(Inputs::BodyInteractionInput());
    _onCleaningStart.Invoke(data);
}

void CleaningStateMachine::InvokeOnCleaning(const CleaningEventData& data) { _onCleaning.Invoke(data); }

void CleaningStateMachine::InvokeEndCleaning(const CleaningEventData& data) {
    if (auto instance = _quorbelineInstance.lock(); instance && instance->StateMachine())
        instance->StateMachine()->ProcessInput(Inputs::BodyInteractionEndInput());
    _onCleaningEnd.Invoke(data);
}

}  // namespace Game::Care::Cleaning
