#pragma once
// Listening: after the machine's switch delay the analyser runs, and the first speech it hears starts a
// recording. Speech during the delay is not heard.
#include <memory>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterState.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/Injector.h"

namespace Game::Care::Speech {

class AudioRepeaterStateMachine;

class RecognitionState final : public AudioRepeaterState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;
    void Exit() override;

    bool IsDelay() const { return _isDelay; }

private:
    engine::Task<> ListenAfterDelay();
    void OnStartSpeech();

    std::shared_ptr<AudioAnalyzer> _analyzer;
    std::weak_ptr<AudioRepeaterStateMachine> _machine;
    engine::CancellationSource _cancellationTokenSource;
    bool _isDelay = false;
    bool _subscribed = false;
};

}  // namespace Game::Care::Speech
