/*
 * Waits out the switch delay, then turns the analyser on and subscribes to its speech event, whose
 * first signal moves the machine to RecordingState. Exit undoes whichever half was reached: it
 * cancels a wait still running or removes the listener.
 */
#include "care/speech/RecognitionState.h"

#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/RecordingState.h"
#include "engine/async/Delay.h"

namespace Game::Care::Speech {

void RecognitionState::Inject(engine::Injector& in) {
    in.Resolve(_analyzer);
    std::shared_ptr<AudioRepeaterStateMachine> machine;
    in.Resolve(machine);
    _machine = machine;
}

void RecognitionState::Enter() {
    _isDelay = true;
    ListenAfterDelay().Forget();
}

engine::Task<> RecognitionState::ListenAfterDelay() {
    // Holds the state through the wait, so that its members and the cancellation source stay valid
    // if the machine drops it meanwhile.
    const auto self = shared_from_this();
    const auto machine = _machine.lock();
    if (!machine) co_return;
    // A cancelled wait ends this task quietly.
    co_await engine::DelayMs(machine->DelaySwitch(), engine::DelayType::Scaled, engine::Phase::Update,
                             _cancellationTokenSource.Token());
    _isDelay = false;
    _analyzer->SetProgressStatus(true);
    _analyzer->OnSpeechDetected().AddListener({this, &RecognitionState::OnStartSpeech});
    // Still false if Exit comes during the delay, when there is no listener to remove.
    _subscribed = true;
}

void RecognitionState::OnStartSpeech() {
    if (auto machine = _machine.lock()) machine->SetState(GetStateCreator<RecordingState>());
}

void RecognitionState::Exit() {
    if (_subscribed) _analyzer->OnSpeechDetected().RemoveListener({this, &RecognitionState::OnStartSpeech});
    _subscribed = false;
    if (_isDelay) _cancellationTokenSource.Cancel();
}

}  // namespace Game::Care::Speech
