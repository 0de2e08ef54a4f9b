/*
 * Carries out the hand-over from recording to playback in one pass through Enter(). The pet's
 * state machine receives the recording source with the noise level and the mouth sensitivity, then
 * the analyser's progress flag is cleared and the completion goes to analytics and the signal bus.
 * Switching the repeater machine to its lock state comes last, once this state's own work is done.
 */
#include "care/speech/SpeechingState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/LockRecordState.h"
#include "care/speech/RecordingState.h"
#include "engine/signals/SignalBus.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/SpeakingInput.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {

void SpeechingState::Inject(engine::Injector& in) {
    std::shared_ptr<AudioRepeaterStateMachine> machine;
    in.Resolve(machine);
    // Kept weak so that this state does not keep the machine alive; Enter() locks it before use.
    _machine = machine;
    in.Resolve(_analyzer);
    std::shared_ptr<engine::AudioSource> source;
    in.ResolveId(source, RecordingState::AUDIOSOURCE_RECORDING);
    _audioSource = engine::Ref<engine::AudioSource>(source);
    in.TryResolve(_quorbeline);
    in.Resolve(_analyticsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
}

void SpeechingState::Enter() {
    _openMothSensitivity = static_cast<float>(_remoteConfigService->GetValue(kMouthSensitivityKey).DoubleValue());
    // Without a pet or its state machine nothing is handed over, yet the completion is still
    // reported and the machine still locks.
    if (_quorbeline && _quorbeline->StateMachine())
        _quorbeline->StateMachine()->ProcessInput(Quorbeline::StateMachine::Inputs::SpeakingInput(
            _audioSource, _analyzer->NoiseLevel(), _openMothSensitivity));
    _analyzer->SetProgressStatus(false);
    // The pet starts playing a frame later, so this is where the handed-over clip stands: its start.
    auto* source = _audioSource.Get();
    const float time = source ? source->Time() : 0.0f;
    _analyticsService->TrackEvent("rec_n_speech", "completed", nlohmann::ordered_json{{"record_duration", fmt::format("{}", time)}});
    _signalBus->Fire(InGameEvents::RecNSpeechCompletedEvent{time});
    if (auto machine = _machine.lock()) machine->SetState(GetStateCreator<LockRecordState>());
}

}  // namespace Game::Care::Speech
