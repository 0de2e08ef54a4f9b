/*
 * Runs the awake, unoccupied pet and turns each request it knows into the next state. The class of
 * the input picks that state, and whatever the input carries (meal length, audio source, loudness
 * figures) is handed to the new state's constructor. HandleInput only builds and returns the
 * state; it changes nothing on this one.
 */
#include "pet/statemachine/states/IdleState.h"

#include "engine/async/Delay.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/ListeningInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/inputs/SpeakingInput.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/statemachine/states/ListeningState.h"
#include "pet/statemachine/states/SleepState.h"
#include "pet/statemachine/states/SpeakingState.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorBools.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

using namespace View::AnimatorConstants;

void IdleState::Initialize() { StartNextFrame().Forget(); }

// The local shared_ptr keeps this state alive across the wait, since the caller forgets the task
// and the machine may drop the state meanwhile. The view is looked up only after the wait for the
// same reason.
engine::Task<> IdleState::StartNextFrame() {
    const auto self = shared_from_this();
    co_await engine::NextFrame();
    if (auto* view = GetView(); view && view->Animator()) {
        // SleepState fires the same Start trigger, so this flag is what tells an awake start from
        // a sleeping one.
        view->Animator()->SetBool(AnimatorBools::IsSleeping, false);
        view->Animator()->SetTrigger(AnimatorTriggers::Start);
    }
}

void IdleState::Enter() {
    if (auto* view = GetView(); view && view->Animator()) view->Animator()->SetBool(AnimatorBools::IsSleeping, false);
}

std::shared_ptr<AbstractState> IdleState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    auto machine = Machine();
    // The states built below need the machine, so without one the answer is null, meaning no new
    // state.
    if (!machine) return nullptr;
    if (dynamic_cast<const Inputs::SleepInput*>(input)) return std::make_shared<SleepState>(machine);
    if (const auto* eat = dynamic_cast<const Inputs::EatInput*>(input))
        return std::make_shared<EatingState>(machine, eat->duration);
    if (dynamic_cast<const Inputs::ListeningInput*>(input)) return std::make_shared<ListeningState>(machine);
    if (dynamic_cast<const Inputs::BodyInteractionInput*>(input))
        return std::make_shared<BodyInteractionState>(machine);
    if (const auto* speak = dynamic_cast<const Inputs::SpeakingInput*>(input))
        return std::make_shared<SpeakingState>(machine, speak->speakingAudioSource, speak->energyPhrase,
                                               speak->openMothcoeff);
    return AbstractState::HandleInput(input);
}

}  // namespace Game::Quorbeline::StateMachine::States
