/*
 * Keeps the pet asleep until a WakeUpInput arrives. Initialize fires Start one frame later, while
 * Enter fires Sleep at once; both set IsSleeping, and Exit clears it again.
 */
#include "pet/statemachine/states/SleepState.h"

#include "engine/async/Delay.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/WakeUpInput.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorBools.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

using namespace View::AnimatorConstants;

void SleepState::Initialize() { StartNextFrame().Forget(); }

// Holds a shared_ptr to itself because the task outlives the Initialize call that started it.
engine::Task<> SleepState::StartNextFrame() {
    const auto self = shared_from_this();
    co_await engine::NextFrame();
    if (auto* view = GetView(); view && view->Animator()) {
        view->Animator()->SetBool(AnimatorBools::IsSleeping, true);
        view->Animator()->SetTrigger(AnimatorTriggers::Start);
    }
}

void SleepState::Enter() {
    if (auto* view = GetView(); view && view->Animator()) {
        view->Animator()->SetBool(AnimatorBools::IsSleeping, true);
        view->Animator()->SetTrigger(AnimatorTriggers::Sleep);
    }
}

// Flag and trigger change together: the flag left true would still describe a sleeping pet after
// the WakeUp trigger.
void SleepState::Exit() {
    if (auto* view = GetView(); view && view->Animator()) {
        view->Animator()->SetBool(AnimatorBools::IsSleeping, false);
        view->Animator()->SetTrigger(AnimatorTriggers::WakeUp);
    }
}

std::shared_ptr<AbstractState> SleepState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    auto machine = Machine();
    if (!machine) return nullptr;
    // Wake-up is the only input matched here; food, touch and speech get no state of their own
    // from a sleeping pet.
    if (dynamic_cast<const Inputs::WakeUpInput*>(input)) return std::make_shared<IdleState>(machine);
    return AbstractState::HandleInput(input);
}

}  // namespace Game::Quorbeline::StateMachine::States
