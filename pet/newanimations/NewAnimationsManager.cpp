/*
 * Listeners on the needs and on the state machine only set flags; LateTick reads the flags and
 * does the work, so many changes in one frame cost one evaluation. Inject must run before
 * Initialize, which adds the listeners, and Dispose takes them off again. The choice of pose
 * itself is a static function of configs and needs, without any of the manager's state.
 */
#include "pet/newanimations/NewAnimationsManager.h"

#include <string>

#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::NewAnimations {

using Game::Properties::AbstractProperty;
using Game::Quorbeline::StateMachine::QuorbelineStateChangeData;
using Game::Quorbeline::StateMachine::States::IdleState;

namespace {

std::shared_ptr<AbstractProperty> Need(const Game::Properties::PropertiesSet& needs, Property property) {
    switch (property) {
        case Property::Mood: return needs.Get<Game::Properties::MoodProperty>();
        case Property::Satiety: return needs.Get<Game::Properties::SatietyProperty>();
        case Property::Hygiene: return needs.Get<Game::Properties::HygieneProperty>();
        case Property::Energy: return needs.Get<Game::Properties::EnergyProperty>();
    }
    return nullptr;
}

// A need that cannot be found fails the condition whatever the comparison, Less included. Equal
// compares floats exactly, so it suits only levels that hit the value precisely.
bool Holds(const Condition& c, const Game::Properties::PropertiesSet& needs) {
    const auto need = Need(needs, c.property);
    if (!need) return false;
    const float level = need->Level().Value();
    switch (c.condition) {
        case ConditionType::Greater: return level > c.value;
        case ConditionType::GreaterOrEqual: return level >= c.value;
        case ConditionType::Less: return level < c.value;
        case ConditionType::LessOrEqual: return level <= c.value;
        case ConditionType::Equal: return level == c.value;
    }
    return false;
}

}  // namespace

void NewAnimationsManager::Inject(engine::Injector& in) {
    in.Resolve(_instance);
    in.Resolve(_statesConfigs);
    std::shared_ptr<Game::Services::Properties::IPropertiesService> properties;
    in.Resolve(properties);
    // The set lives as long as the service; holding the service keeps it.
    _propertiesSet = std::shared_ptr<const Game::Properties::PropertiesSet>(properties, &properties->PropertiesSet());
}

void NewAnimationsManager::Initialize() {
    for (const auto& need : *_propertiesSet)
        need->Level().AddOnChangeListener({this, &NewAnimationsManager::OnPropertyChanged});
    const auto& machine = _instance->StateMachine();
    // Without a state machine the pet counts as not idle, and as no listener is added then,
    // LateTick never picks a pose.
    const bool idle = machine && dynamic_cast<IdleState*>(machine->CurrentState().get());
    _isIdleState = idle;
    // The current pose starts as HappyMax without having been shown; when the pet starts in
    // another state, the first idle pose must fade in even if it is HappyMax.
    if (!idle) _forceTransition = true;
    if (machine) {
        machine->OnStateChange().AddListener({this, &NewAnimationsManager::OnStateChange});
        _listening = true;
    }
}

void NewAnimationsManager::OnPropertyChanged(float, float) { _isPropertiesChanged = true; }

void NewAnimationsManager::OnStateChange(const QuorbelineStateChangeData& data) {
    // Entering idle leaves the force flag alone: it was set on leaving idle and must last until
    // LateTick uses it.
    if (dynamic_cast<IdleState*>(data.currentState.get())) {
        _isIdleState = true;
    } else {
        _isIdleState = false;
        _forceTransition = true;
    }
}

State NewAnimationsManager::GetTargetState(const StaticStateConfigs& configs,
                                           const Game::Properties::PropertiesSet& needs) {
    for (const auto& config : configs)
        for (const auto& set : config.conditionsSets) {
            // Stays true for a set without conditions, so such a set always matches, while a
            // config without sets never does.
            bool holds = true;
            for (const auto& c : set.conditions)
                if (!Holds(c, needs)) {
                    holds = false;
                    break;
                }
            if (holds) return config.targetState;
        }
    return State::Neutral;
}

void NewAnimationsManager::LateTick() {
    // Outside idle the change flag is kept, not cleared, so a change during a meal still leads to
    // a choice once the pet is idle again.
    if (!_isPropertiesChanged || !_isIdleState) return;
    _isPropertiesChanged = false;
    const State target = GetTargetState(*_statesConfigs, *_propertiesSet);
    // The same pose is not faded again each time a level moves, unless the pet has been out of
    // idle since.
    if (target == _currentState && !_forceTransition) return;
    _forceTransition = false;
    _currentState = target;
    auto* view = _instance->View();
    if (auto* animator = view ? view->Animator() : nullptr)
        animator->CrossFade("STATIC_" + std::string(StateName(target)), 0.25f);
}

void NewAnimationsManager::Dispose() {
    // The needs belong to the service, which may outlive this manager, and the listeners carry a
    // bare pointer to it, so they must come off here.
    if (_propertiesSet)
        for (const auto& need : *_propertiesSet)
            need->Level().RemoveOnChangeListener({this, &NewAnimationsManager::OnPropertyChanged});
    if (_listening && _instance && _instance->StateMachine())
        _instance->StateMachine()->OnStateChange().RemoveListener({this, &NewAnimationsManager::OnStateChange});
    _listening = false;
}

}  // namespace Game::NewAnimations
