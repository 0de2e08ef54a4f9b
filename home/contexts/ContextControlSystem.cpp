/*
 * Moves the home scene between its contexts. Switches by index, step or type and requests from the
 * signal bus all end in ChangeContext, which bounds the index, records the new context through
 * SetCurrent, raises the change event and returns the task of RunCurrent, where the context's
 * instance does its work. The opening context takes a separate path through ActivateDefault, which
 * raises no change event. Inject must precede Initialize, and Dispose cancels the token that the
 * started routines share.
 */
#include "home/contexts/ContextControlSystem.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "home/contexts/ContextTypeNames.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Contexts::ContextController {

using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

void ContextControlSystem::Inject(engine::Injector& in) {
    in.Resolve(_settings);
    // Kept as a weak pointer: the container owns this system as a single instance, and a strong
    // pointer back would keep both alive.
    _diContainer = in.GetContainer().shared_from_this();
    in.Resolve(_signalBus);
    in.Resolve(_propertiesService);
    in.TryResolveId(_initialContext, INITIAL_CONTEXT_ID);
}

void ContextControlSystem::Initialize() {
    if (_settings->ActivateDefaultAutomatically())
        engine::Routines::Start(_lifetime.Token(), [this] { return ActivateDefault(); }).Forget();
    _requestSubscription = _signalBus->Subscribe<TopLevelContextChangeRequestSignal>(
        this, &ContextControlSystem::HandleTopLevelContextChangeRequest);
}

void ContextControlSystem::Dispose() {
    _lifetime.Cancel();
    _signalBus->TryUnsubscribe<TopLevelContextChangeRequestSignal>(_requestSubscription);
}

// Returns the first match, so a second entry of the same type can be reached by index but not by
// type.
int ContextControlSystem::IndexOf(ContextType type) const {
    const auto& instances = _settings->ContextInstances();
    for (int i = 0; i < static_cast<int>(instances.size()); ++i)
        if (instances[i]->GetContextType() == type) return i;
    return -1;
}

// Updates index, context and property together so that the accessors agree. The index is not
// checked here; callers pass one that is valid for a list that is not empty.
void ContextControlSystem::SetCurrent(int index) {
    _currentIndex = index;
    _currentContext = _settings->ContextInstances()[index];
    _property = GetPropertyByContextType(_currentContext->GetContextType());
}

// The flag tells the instance whether the context being left had been activated; the opening
// context gets false. If the container is gone, the task ends without running the instance,
// although the current fields have already changed.
engine::Task<> ContextControlSystem::RunCurrent(bool isActivated) {
    auto container = _diContainer.lock();
    if (!container) co_return;
    // Held, so that a switch outliving this system still has its instance.
    auto instance = _currentContext;
    co_await instance->ChangeContext(*container, isActivated);
}

engine::Task<> ContextControlSystem::ActivateDefault() {
    co_await engine::Yield(engine::Phase::Update);
    const int count = static_cast<int>(_settings->ContextInstances().size());
    if (count == 0) {
        engine::Log::Warning("The home scene has no contexts to open");
        co_return;
    }
    // The settings' constructor clamps this value to the list, so it is a valid index once the
    // empty list is ruled out.
    int index = _settings->DefaultContext();
    if (_initialContext != ContextType::None) {
        const int initial = IndexOf(_initialContext);
        if (initial >= 0)
            index = initial;
        else
            engine::Log::Warning("Context {} is not one of the home scene's; opening the default one",
                                 ContextTypeNames::NameOf(_initialContext));
    }
    _isContextActivated = false;
    SetCurrent(index);
    co_await RunCurrent(false);
}

// A plain function rather than a coroutine: the fields are set and the event is raised before it
// returns, even if the caller doesn't await the task. Asking for the current index raises no event
// and doesn't run the instance again.
engine::Task<> ContextControlSystem::ChangeContext(int newContextIndex, bool isByUi) {
    const int n = static_cast<int>(_settings->ContextInstances().size());
    if (n == 0) {
        engine::Log::Warning("The home scene has no contexts to switch to");
        return engine::Task<>::CompletedTask();
    }
    // With four contexts, index 4 becomes 0 when looped and 3 otherwise, and -1 becomes 3 or 0.
    // Without looping, a step past an end therefore lands on the current index and stops at the
    // check below.
    if (newContextIndex > n - 1) newContextIndex = _settings->IsLooped() ? newContextIndex - n : n - 1;
    if (newContextIndex < 0) newContextIndex = _settings->IsLooped() ? n + newContextIndex : 0;
    if (newContextIndex == _currentIndex) return engine::Task<>::CompletedTask();

    const int oldIndex = _currentIndex;
    const ContextType oldType = _currentContext ? _currentContext->GetContextType() : ContextType::None;
    SetCurrent(newContextIndex);
    // Raised after SetCurrent, so listeners that query the system see the new context, but before
    // its instance runs. The first change without an opening context reports None and -1 as the
    // old ones.
    _onContextChanged.Invoke(
        {_currentContext->GetContextType(), oldType, _currentIndex, oldIndex, isByUi, _property});
    // Saved before the reset, because the new instance is told about the context being left.
    const bool wasActivated = _isContextActivated;
    _isContextActivated = false;
    return RunCurrent(wasActivated);
}

engine::Task<> ContextControlSystem::ActivateSpecificContext(ContextType type, bool byUi) {
    const int index = IndexOf(type);
    if (index < 0) return engine::Task<>::CompletedTask();
    return ChangeContext(index, byUi);
}

// The flag stays set until the next switch, which clears it and hands the old value to the next
// instance.
void ContextControlSystem::ActivateContext() {
    _isContextActivated = true;
    _onContextActivated.Invoke();
}

// In an unlooped list of four, index 3 gives 4, which is out of range, so there is no next
// context.
bool ContextControlSystem::IsNextAvailable() const {
    return _settings->IsLooped() || IsContextIndexInRange(_currentIndex + 1);
}

bool ContextControlSystem::IsPrevAvailable() const {
    return _settings->IsLooped() || IsContextIndexInRange(_currentIndex - 1);
}

bool ContextControlSystem::IsContextIndexInRange(int pageIndex) const {
    return pageIndex >= 0 && pageIndex < static_cast<int>(_settings->ContextInstances().size());
}

// Types without a case give null, which then also becomes the Property of the change event.
std::shared_ptr<Game::Properties::AbstractProperty> ContextControlSystem::GetPropertyByContextType(
    ContextType contextType) const {
    const auto& set = _propertiesService->PropertiesSet();
    using namespace Game::Properties;
    switch (contextType) {
        case ContextType::Mood: return set.Get<MoodProperty>();
        case ContextType::Hygiene: return set.Get<HygieneProperty>();
        case ContextType::Cleaning: return set.Get<CleaningProperty>();
        case ContextType::Washing: return set.Get<WashingProperty>();
        case ContextType::Satiety: return set.Get<SatietyProperty>();
        case ContextType::Energy: return set.Get<EnergyProperty>();
        default: return nullptr;
    }
}

void ContextControlSystem::HandleTopLevelContextChangeRequest(const TopLevelContextChangeRequestSignal& signalInfo) {
    const int index = IndexOf(signalInfo.type);
    // An unknown type drops the whole request, its callback included.
    if (index < 0) return;
    // Copied because the routine can run on after the handler has returned, when the signal
    // reference may no longer be valid.
    auto callback = signalInfo.callback;
    const bool byUser = signalInfo.isSwitchedByUser;
    engine::Routines::Start(_lifetime.Token(), [this, index, byUser, callback]() -> engine::Task<> {
        // The callback waits for the switch to finish. If the context is already current,
        // ChangeContext hands back a completed task and the callback still runs.
        co_await ChangeContext(index, byUser);
        auto container = _diContainer.lock();
        if (callback && container) callback(*container);
    }).Forget();
}

}  // namespace Game::Contexts::ContextController
