#pragma once
// Picks the pet's static idle pose from its needs while it is idle, and cross-fades to it.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Injector.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/newanimations/StaticStateConfig.h"
#include "pet/statemachine/QuorbelineStateChangeData.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::NewAnimations {

class NewAnimationsManager final : public engine::IInitializable,
                                   public engine::ILateTickable,
                                   public engine::IDisposable {
public:
    // The pet instance, the properties service's needs and the configs bound for it.
    void Inject(engine::Injector& in);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    State CurrentState() const { return _currentState; }
    // The first config with a set that holds; Neutral when none does.
    static State GetTargetState(const StaticStateConfigs& configs, const Game::Properties::PropertiesSet& needs);

private:
    void OnPropertyChanged(float newValue, float oldValue);
    void OnStateChange(const Game::Quorbeline::StateMachine::QuorbelineStateChangeData& data);

    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<const Game::Properties::PropertiesSet> _propertiesSet;
    std::shared_ptr<StaticStateConfigs> _statesConfigs;
    State _currentState = State::HappyMax;
    bool _isIdleState = true;
    bool _isPropertiesChanged = false;
    bool _forceTransition = false;
    bool _listening = false;
};

}  // namespace Game::NewAnimations
