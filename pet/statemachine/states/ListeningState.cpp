/*
 * Holds the pet in its listening animation from a start trigger on entry to a stop trigger on
 * exit. It has no timer, so it relies on inputs to move on: speech, a touch, food or a reset each
 * build the state that follows.
 */
#include "pet/statemachine/states/ListeningState.h"

#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/ResetInput.h"
#include "pet/statemachine/inputs/SpeakingInput.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/SpeakingState.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

using View::AnimatorConstants::AnimatorTriggers;

void ListeningState::Enter() {
    if (auto* view = GetView(); view && view->Animator()) view->Animator()->SetTrigger(AnimatorTriggers::ListeningStart);
}

// Sends the stop whichever input ended the listening, so the following states need not know that
// the pet was listening.
void ListeningState::Exit() {
    if (auto* view = GetView(); view && view->Animator()) view->Animator()->SetTrigger(AnimatorTriggers::ListeningStop);
}

std::shared_ptr<AbstractState> ListeningState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    auto machine = Machine();
    if (!machine) return nullptr;
    // The usual next step after a recording: the source and both loudness figures pass unchanged
    // into the speaking state.
    if (const auto* speak = dynamic_cast<const Inputs::SpeakingInput*>(input))
        return std::make_shared<SpeakingState>(machine, speak->speakingAudioSource, speak->energyPhrase,
                                               speak->openMothcoeff);
    if (dynamic_cast<const Inputs::ResetInput*>(input)) return std::make_shared<IdleState>(machine);
    if (dynamic_cast<const Inputs::BodyInteractionInput*>(input))
        return std::make_shared<BodyInteractionState>(machine);
    if (const auto* eat = dynamic_cast<const Inputs::EatInput*>(input))
        return std::make_shared<EatingState>(machine, eat->duration);
    // SleepInput is not matched here, unlike in IdleState, and goes to the base class with the
    // rest.
    return AbstractState::HandleInput(input);
}

}  // namespace Game::Quorbeline::StateMachine::States
