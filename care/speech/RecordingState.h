#pragma once
// The pet listens while the player speaks. The take starts a little before the speech was first heard
// and ends once the player has been silent for the finish time, or at the maximum length; the clip then
// cut from the capture is handed to the recording source and the pet repeats it.
#include <memory>
#include <string_view>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterState.h"
#include "care/speech/IMicrophoneController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care::Speech {

class AudioRepeaterStateMachine;

class RecordingState final : public AudioRepeaterState {
public:
    static constexpr int COEF_DELAY_AUDIO = 5;
    static constexpr int SAMPLE_SIZE = 1024;
    static constexpr std::string_view AUDIOSOURCE_RECORDING = "AUDIOSOURCE_RECORDING";
    static constexpr std::string_view kTimeToFinishKey = "recordAndSpeechTimeToFinishRecord";
    static constexpr std::string_view kMaxSizeKey = "recordAndSpeechAudioFileSize";

    void Inject(engine::Injector& in);
    void Enter() override;
    void Update() override;
    void Exit() override;

    int StartPosition() const { return _startPosMic; }
    int FinishPosition() const { return _finishPosMic; }
    const std::shared_ptr<engine::AudioClip>& Clip() const { return _clip; }

    // The take from start to finish in the capture it began in (start's clip) and, after a restart of the
    // capture, the one running now (finish's clip), less half the trim at its end; null when nothing is left.
    static std::shared_ptr<engine::AudioClip> Cut(const std::shared_ptr<engine::AudioClip>& startClip, int start,
                                                  const std::shared_ptr<engine::AudioClip>& finishClip, int finish,
                                                  int trim, int frequency);

private:
    static int MicrophonePosition();
    bool RecordAudio();
    void OnSpeechSignal() { _deltaSpeech = 0; }

    float _timeToFinishSpeech = 1;
    float _maxAudioSize = 10;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<AudioAnalyzer> _analyzer;
    std::weak_ptr<AudioRepeaterStateMachine> _machine;
    std::shared_ptr<IMicrophoneController> _microphoneController;
    std::shared_ptr<Quorbeline::QuorbelineInstance> _quorbeline;
    engine::Ref<engine::AudioSource> _audioSourceSpeech;
    engine::Ref<engine::AudioSource> _audioSourceAnalyze;
    std::shared_ptr<engine::AudioClip> _startClip;  // the capture the take began in
    std::shared_ptr<engine::AudioClip> _clip;
    float _deltaSpeech = 0;
    float _timeAudio = 0;
    int _startPosMic = 0;
    int _finishPosMic = 0;
    bool _subscribed = false;
    bool _handedOver = false;
};

}  // namespace Game::Care::Speech
