/*
 * Decides when the pet may listen, and moves between the recognition and locked states to match.
 * Initialize enters the permission state; SetDependencies then reads the config, starts the
 * capture and subscribes to the navigator and the pet. From there the handlers drive everything.
 * Screen, context and tab changes go through SetRecordAndSpeech, which also switches the music,
 * while modals and pet states change only the state. _isEnable and _inActiveTab are the shared
 * conditions that the modal and pet handlers test first.
 */
#include "care/speech/AudioRepeaterStateMachine.h"

#include <algorithm>
#include <exception>

#include "care/speech/CheckPermissionState.h"
#include "care/speech/LockRecordState.h"
#include "care/speech/RecognitionState.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "foundation/navigation/observer/NavigatorObserver.h"
#include "pet/backgroundmusic/IBackgroundMusicManager.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/ResetInput.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/ListeningState.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Care::Speech {

namespace PetStates = Quorbeline::StateMachine::States;

void AudioRepeaterStateMachine::Inject(engine::Injector& in) {
    // Held weakly because the container owns the machine, and a strong reference back would keep
    // both alive.
    _container = in.GetContainer().weak_from_this();
    // The music and the pet are optional here, so each use of them checks for null. The remaining
    // services are required.
    in.TryResolve(_backgroundMusicManager);
    in.TryResolve(_quorbelineInstance);
    in.Resolve(_navigatorObserver);
    in.Resolve(_remoteConfigService);
    in.Resolve(_microphoneController);
    in.Resolve(_screens);
}

void AudioRepeaterStateMachine::Initialize() { SetDefault(); }

void AudioRepeaterStateMachine::SetDefault() { Enter<CheckPermissionState>(); }

engine::Task<> AudioRepeaterStateMachine::SetDependencies() {
    // The coroutine keeps its own share of the flag, which outlives the machine. After each wait
    // *alive is tested first, and the short circuit keeps _disposed from being read in a destroyed
    // object.
    const auto alive = _alive;
    co_await engine::WaitForEndOfFrame();
    if (!*alive || _disposed) co_return;
    // The fallback is an empty list, with which no context is blocked.
    _blackListOfScreen = Configs::RemoteConfig::ReadJsonOr<std::vector<std::string>>(*_remoteConfigService,
                                                                                       kBlacklistKey, {});
    _delaySwitch = static_cast<int>(_remoteConfigService->GetValue(kDelaySwitchKey).LongValue());
    SetRecordAndSpeech(!IsCurrentContextBlacklisted());
    // Locks without clearing _isEnable, so the modal handler can return to recognition once the
    // modal closes.
    if (_navigatorObserver->GetCurrentModal()) Enter<LockRecordState>();
    bool failure = false;
    // The handlers touch only the log and a local flag. Changes to the machine wait until the
    // check below has shown that it still exists.
    try {
        co_await _microphoneController->StartRecording();
    } catch (const MicrophoneUnavailable& e) {
        if (*alive) engine::Log::Warning("talking to the pet is off: {}", e.what());
        failure = true;
    } catch (const std::exception& e) {
        if (*alive) engine::Log::Error("talking to the pet is off: {}", e.what());
        failure = true;
    }
    if (!*alive || _disposed) co_return;
    // Nothing will ever listen, so the music the listening silenced comes back and stays.
    if (failure) {
        // Clearing this makes the modal and pet handlers return at once. The early return also
        // means that nothing has been subscribed.
        _isEnable = false;
        SetBackgroundMusicRecordAndSpeech(true);
        Enter<LockRecordState>();
        co_return;
    }
    auto* root = _navigatorObserver->GetCurrentRootScreenNavigatorScreen();
    if (_screens->IsMainScreen(root)) {
        if (auto* tabs = _screens->TabChanged(*root)) {
            tabs->AddListener({this, &AudioRepeaterStateMachine::HandleTabBarChanged});
            // Remembered so that Unsubscribe can remove the listener from this same screen later.
            _tabsScreen = engine::Ref<Navigation::StackScreen>(root);
        }
    }
    _navigatorObserver->OnModalChange().AddListener({this, &AudioRepeaterStateMachine::HandleChangeModalOnNavigator});
    if (_quorbelineInstance && _quorbelineInstance->StateMachine())
        _quorbelineInstance->StateMachine()->OnStateChange().AddListener(
            {this, &AudioRepeaterStateMachine::HandleChangeState});
    _navigatorObserver->QuorbelineNavigatorChanged().AddListener({this, &AudioRepeaterStateMachine::HandleChangeContext});
    _navigatorObserver->RootNavigatorScreenChanged().AddListener({this, &AudioRepeaterStateMachine::HandleChangeScreen});
    // Set last, so that Unsubscribe acts only when the navigator listeners are really in place.
    _subscribed = true;
}

bool AudioRepeaterStateMachine::IsCurrentContextBlacklisted() const {
    const auto name = _screens->ContextName(_navigatorObserver->GetCurrentQuorbelineNavigatorScreen());
    // A context without a name cannot be matched against the list and counts as allowed.
    if (name.empty()) return false;
    return std::find(_blackListOfScreen.begin(), _blackListOfScreen.end(), name) != _blackListOfScreen.end();
}

// Playing and stopping are started and not awaited, so the state change that follows does not wait
// for the music.
void AudioRepeaterStateMachine::SetBackgroundMusicRecordAndSpeech(bool isEnable) {
    if (!_backgroundMusicManager) return;
    if (isEnable)
        _backgroundMusicManager->Play(false).Forget();
    else
        _backgroundMusicManager->Stop(false).Forget();
}

// Music and listening are opposites: true stops the music and enters recognition, false plays it
// and locks. _isEnable is written first, so whatever runs during the state change already sees the
// new value.
void AudioRepeaterStateMachine::SetRecordAndSpeech(bool isActive) {
    _isEnable = isActive;
    SetBackgroundMusicRecordAndSpeech(!isActive);
    if (isActive)
        Enter<RecognitionState>();
    else
        Enter<LockRecordState>();
}

void AudioRepeaterStateMachine::HandleChangeContext(Navigation::StackScreen*) {
    SetRecordAndSpeech(!IsCurrentContextBlacklisted());
}

void AudioRepeaterStateMachine::HandleChangeScreen(Navigation::StackScreen* screen) {
    // Both conditions must hold: the main screen with a blacklisted context is locked just as
    // another screen is.
    SetRecordAndSpeech(_screens->IsMainScreen(screen) && !IsCurrentContextBlacklisted());
}

// Acts only when the state disagrees with the tab. Moving between two other tabs while locked
// changes nothing, so the music is not started again.
void AudioRepeaterStateMachine::HandleTabBarChanged(Navigation::StackScreen* tab) {
    const bool locked = IsIn<LockRecordState>();
    const bool onPet = _screens->IsPetTab(tab);
    if (locked && onPet) {
        _inActiveTab = true;
        SetRecordAndSpeech(true);
    } else if (!locked && !onPet) {
        _inActiveTab = false;
        SetRecordAndSpeech(false);
    }
}

// A null modal means none is open, and a tutorial modal does not block either. The first test
// keeps a closing modal from starting recognition where listening is switched off or the pet's tab
// is not showing.
void AudioRepeaterStateMachine::HandleChangeModalOnNavigator(Navigation::QueueScreen* modal) {
    if (!_isEnable || !_inActiveTab) return;
    const bool blocking = modal && !_screens->IsTutorialModal(modal);
    if (IsIn<LockRecordState>()) {
        if (!blocking) Enter<RecognitionState>();
    } else if (blocking) {
        Enter<LockRecordState>();
    }
}

void AudioRepeaterStateMachine::ResetListeningPet() {
    if (!_quorbelineInstance || !_quorbelineInstance->StateMachine()) return;
    auto& pet = *_quorbelineInstance->StateMachine();
    // Only a listening pet is reset, so any other activity of the pet goes on undisturbed.
    if (!dynamic_cast<PetStates::ListeningState*>(pet.CurrentState().get())) return;
    // Resetting can raise a state change inside ProcessInput. The flag makes HandleChangeState
    // ignore it; otherwise a pet turning idle would push the machine into recognition in the
    // middle of the caller's own transition.
    _isResettingPet = true;
    pet.ProcessInput(Quorbeline::StateMachine::Inputs::ResetInput());
    _isResettingPet = false;
}

// Idle resumes recognition, listening leaves the machine as it is, and any other pet state locks
// it. A null state fails both casts and therefore locks too.
void AudioRepeaterStateMachine::HandleChangeState(const Quorbeline::StateMachine::QuorbelineStateChangeData& change) {
    if (_isResettingPet || !_isEnable || !_inActiveTab) return;
    auto* state = change.currentState.get();
    if (dynamic_cast<PetStates::IdleState*>(state)) {
        // Entering only from another state keeps a running recognition from being restarted.
        if (!IsIn<RecognitionState>()) Enter<RecognitionState>();
    } else if (dynamic_cast<PetStates::ListeningState*>(state)) {
        return;
    } else if (!IsIn<LockRecordState>()) {
        Enter<LockRecordState>();
    }
}

void AudioRepeaterStateMachine::Unsubscribe() {
    // Disposal may come before SetDependencies has finished, when there is nothing to remove.
    // Clearing the flag also makes a second call harmless.
    if (!_subscribed) return;
    _subscribed = false;
    _navigatorObserver->OnModalChange().RemoveListener(
        {this, &AudioRepeaterStateMachine::HandleChangeModalOnNavigator});
    _navigatorObserver->QuorbelineNavigatorChanged().RemoveListener(
        {this, &AudioRepeaterStateMachine::HandleChangeContext});
    _navigatorObserver->RootNavigatorScreenChanged().RemoveListener(
        {this, &AudioRepeaterStateMachine::HandleChangeScreen});
    if (_quorbelineInstance && _quorbelineInstance->StateMachine())
        _quorbelineInstance->StateMachine()->OnStateChange().RemoveListener(
            {this, &AudioRepeaterStateMachine::HandleChangeState});
    // The screen subscribed to, whichever root screen shows now.
    if (auto* tabsScreen = _tabsScreen.Get())
        if (auto* tabs = _screens->TabChanged(*tabsScreen))
            tabs->RemoveListener({this, &AudioRepeaterStateMachine::HandleTabBarChanged});
    _tabsScreen = nullptr;
}

void AudioRepeaterStateMachine::LateDispose() {
    *_alive = false;
    // A SetDependencies still waiting stops at its next check once these flags are set.
    _disposed = true;
    SetBackgroundMusicRecordAndSpeech(true);
    // Must precede the pet's reset below, or the resulting state change would reach
    // HandleChangeState and enter a new state during disposal.
    Unsubscribe();
    if (_quorbelineInstance && _quorbelineInstance->StateMachine())
        _quorbelineInstance->StateMachine()->ProcessInput(Quorbeline::StateMachine::Inputs::ResetInput());
    // The base class is disposed last, after the steps above have finished with the machine's
    // members.
    BaseStateMachine::LateDispose();
}

}  // namespace Game::Care::Speech
