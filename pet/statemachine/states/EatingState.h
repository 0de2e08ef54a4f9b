#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

// Closes the mouth, chews for a duration of real time (a changed time scale does not stretch a meal),
// then goes back to idle.
class EatingState final : public AbstractState {
public:
    EatingState(const std::shared_ptr<StateMachine>& stateMachine, float duration);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    engine::Task<> CloseMouthThenChew();
    engine::Task<> OpenMouth();

    float _duration;
    double _startTime = 0;
};

}  // namespace Game::Quorbeline::StateMachine::States
