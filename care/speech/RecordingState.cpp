/*
 * Follows one take from the first speech to the finished clip. Enter notes the clip and a start
 * position a little before the present one; Update moves the finish position along behind the
 * microphone and keeps two clocks, silence and total length. When either runs out, RecordAudio has
 * Cut copy the samples out and the machine goes on to SpeechingState, or back to RecognitionState
 * if nothing is left. Exit releases the pet from listening unless the take was handed over.
 */
#include "care/speech/RecordingState.h"

#include <algorithm>
#include <vector>

#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/RecognitionState.h"
#include "care/speech/SpeechingState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/ListeningInput.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {

void RecordingState::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_analyzer);
    std::shared_ptr<AudioRepeaterStateMachine> machine;
    in.Resolve(machine);
    _machine = machine;
    in.Resolve(_microphoneController);
    in.TryResolve(_quorbeline);
    std::shared_ptr<engine::AudioSource> speech;
    in.ResolveId(speech, AUDIOSOURCE_RECORDING);
    _audioSourceSpeech = engine::Ref<engine::AudioSource>(speech);
}

int RecordingState::MicrophonePosition() { return engine::AudioSystem::Current().GetMicrophone().GetPosition(""); }

void RecordingState::Enter() {
    _timeToFinishSpeech = static_cast<float>(_remoteConfigService->GetValue(kTimeToFinishKey).DoubleValue());
    _maxAudioSize = static_cast<float>(_remoteConfigService->GetValue(kMaxSizeKey).DoubleValue());
    if (_quorbeline && _quorbeline->StateMachine())
        _quorbeline->StateMachine()->ProcessInput(Quorbeline::StateMachine::Inputs::ListeningInput());
    _audioSourceAnalyze = _microphoneController->AudioInstance();
    // Shared ownership keeps the take's beginning readable after a restart gives the source
    // another clip.
    if (auto* source = _audioSourceAnalyze.Get()) _startClip = source->GetClip();
    _analyzer->OnSpeechDetected().AddListener({this, &RecordingState::OnSpeechSignal});
    _subscribed = true;
    _deltaSpeech = 0;
    // Goes back 5 * 1024 + 1 = 5121 samples, about 0.12 s at 44100 Hz, to keep the sound that set
    // off the detection. Near the start of a clip it stops at 0: position 3000 would otherwise
    // give -2121.
    _startPosMic = std::max(0, MicrophonePosition() - (COEF_DELAY_AUDIO * SAMPLE_SIZE + 1));
    // Until the first update the take is empty, never negative.
    _finishPosMic = _startPosMic;
}

void RecordingState::Update() {
    // Tested before the clocks and the finish position move, so the take ends where the previous
    // update left it.
    if (_deltaSpeech >= _timeToFinishSpeech || _timeAudio > _maxAudioSize) {
        const auto machine = _machine.lock();
        if (!machine) return;
        if (RecordAudio()) {
            // Set before the state changes, so that Exit sees it and leaves the pet alone.
            _handedOver = true;
            machine->SetState(GetStateCreator<SpeechingState>());
            return;
        }
        // Nothing to repeat: the machine listens again (and the pet stops listening as this state ends).
        machine->SetState(GetStateCreator<RecognitionState>());
        return;
    }
    _finishPosMic = std::max(0, MicrophonePosition() - SAMPLE_SIZE - 1);
    // Each speech signal sets this clock back to 0, so it measures the silence since the last one;
    // _timeAudio runs on through speech and silence alike.
    _deltaSpeech += engine::Time::DeltaTime();
    _timeAudio += engine::Time::DeltaTime();
}

void RecordingState::Exit() {
    if (_subscribed) _analyzer->OnSpeechDetected().RemoveListener({this, &RecordingState::OnSpeechSignal});
    _subscribed = false;
    // Left by a tab, a modal or a context change: the pet would otherwise keep listening for good.
    if (!_handedOver)
        if (auto machine = _machine.lock()) machine->ResetListeningPet();
}

std::shared_ptr<engine::AudioClip> RecordingState::Cut(const std::shared_ptr<engine::AudioClip>& startClip, int start,
                                                       const std::shared_ptr<engine::AudioClip>& finishClip,
                                                       int finish, int trim, int frequency) {
    if (!startClip || frequency < 1) return nullptr;
    const int half = trim / 2;
    std::vector<float> samples;
    // The same clip object means the capture did not restart, so the take is one unbroken stretch.
    if (finishClip == startClip && finish >= start) {
        // Start 10000, finish 100000 and trim 44100 give 100000 - 10000 - 22050 = 67950 samples.
        // The second bound keeps the read inside the clip.
        const int length = std::min(finish - start - half, startClip->Samples() - start);
        if (length <= 0) return nullptr;
        samples.resize(static_cast<std::size_t>(length));
        startClip->GetData(samples, start);
    } else {
        // The capture started again during the take: its first clip's tail, then the new clip's head.
        const int tail = std::max(0, startClip->Samples() - start);
        // With a 2205000-sample clip, start 2195000, finish 54100 and trim 44100, the tail is
        // 10000 and the head 54100 - 22050 = 32050. A finish of 30000 is shorter than the trim, so
        // there is no head and only the tail is kept.
        const int head = finishClip && trim <= finish ? std::min(finish - half, finishClip->Samples()) : 0;
        if (tail + head <= 0) return nullptr;
        samples.resize(static_cast<std::size_t>(tail + head));
        if (tail > 0) startClip->GetData(std::span<float>(samples.data(), static_cast<std::size_t>(tail)), start);
        if (head > 0)
            finishClip->GetData(std::span<float>(samples.data() + tail, static_cast<std::size_t>(head)), 0);
    }
    return engine::AudioClip::FromSamples("Speech", std::move(samples), 1, frequency);
}

bool RecordingState::RecordAudio() {
    const int frequency = _microphoneController->Frequency();
    // A finish time of 1 s at 44100 Hz gives 44100 samples. Cut takes off half of them, so about
    // half of the closing silence stays in the clip.
    const int trim = frequency * static_cast<int>(_timeToFinishSpeech);
    auto* analyzed = _audioSourceAnalyze.Get();
    _clip = Cut(_startClip, _startPosMic, analyzed ? analyzed->GetClip() : nullptr, _finishPosMic, trim, frequency);
    // Returns before the recording source is touched, so an empty take leaves its earlier clip in
    // place.
    if (!_clip) return false;
    if (auto* speech = _audioSourceSpeech.Get()) speech->SetClip(_clip);
    return true;
}

}  // namespace Game::Care::Speech
