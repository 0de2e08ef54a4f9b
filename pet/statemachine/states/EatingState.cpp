#include "pet/statemachine/states/EatingState.h"

#include "engine/core/Time.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

using View::AnimatorConstants::AnimatorTriggers;
using View::Blends::BlendType;

namespace {
constexpr float kMouthSeconds = 0.3f;
}

EatingState::EatingState(const std::shared_ptr<StateMachine>& stateMachine, float duration)
    : AbstractState(stateMachine), _duration(duration) {}

void EatingState::Enter() {
    _startTime = engine::Time::RealtimeSinceStartup();
    CloseMouthThenChew().Forget();
}

engine::Task<> EatingState::CloseMouthThenChew() {
    const auto self = shared_from_this();
    auto* view = GetView();
    if (!view || !view->BlendsController()) co_return;
    co_await view->BlendsController()->AnimateBlendWeight(BlendType::CloseMouth, 1, kMouthSeconds);
    // A meal left before the mouth closed must not start chewing: the trigger would stay set and make
    // the pet chew later, asleep or after waking.
    if (!IsCurrent()) co_return;
    if (auto* current = GetView(); current && current->Animator()) {
        // A stop left set by an earlier meal that never chewed would end this one at once.
        current->Animator()->ResetTrigger(AnimatorTriggers::EatingStop);
        current->Animator()->SetTrigger(AnimatorTriggers::EatingStart);
    }
}

void EatingState::Update() {
    if (engine::Time::RealtimeSinceStartup() >= _startTime + _duration) ReturnToIdle();
}

void EatingState::Exit() { OpenMouth().Forget(); }

engine::Task<> EatingState::OpenMouth() {
    const auto self = shared_from_this();
    auto* view = GetView();
    if (!view) co_return;
    if (view->Animator()) view->Animator()->SetTrigger(AnimatorTriggers::EatingStop);
    if (view->BlendsController())
        co_await view->BlendsController()->AnimateBlendWeight(BlendType::CloseMouth, 0, kMouthSeconds);
}

}  // namespace Game::Quorbeline::StateMachine::States
