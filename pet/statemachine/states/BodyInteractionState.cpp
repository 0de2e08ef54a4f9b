#include "pet/statemachine/states/BodyInteractionState.h"

#include "engine/core/Time.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

void BodyInteractionState::Enter() {
    if (auto* view = GetView(); view && view->Animator())
        view->Animator()->SetTrigger(View::AnimatorConstants::AnimatorTriggers::Reset);
    HandleInteraction();
}

void BodyInteractionState::HandleInteraction() {
    ++_interactionsCount;
    _isStartDelay = false;
}

// A touch that began before this state ends here without having counted; the count stays at 0 and the
// return timer runs whenever no touch is left, so the pet never stays here for good.
void BodyInteractionState::HandleResetInput() {
    if (_interactionsCount > 0) --_interactionsCount;
    if (_interactionsCount == 0 && !_isStartDelay) {
        _isStartDelay = true;
        _currentTime = 0;
    }
}

std::shared_ptr<AbstractState> BodyInteractionState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    if (dynamic_cast<const Inputs::BodyInteractionInput*>(input)) HandleInteraction();
    else if (dynamic_cast<const Inputs::BodyInteractionEndInput*>(input)) HandleResetInput();
    return nullptr;
}

void BodyInteractionState::Update() {
    if (!_isStartDelay) return;
    if (_currentTime > _timeDelay) ReturnToIdle();
    else _currentTime += engine::Time::DeltaTime();
}

}  // namespace Game::Quorbeline::StateMachine::States
