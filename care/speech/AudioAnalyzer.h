#pragma once
// Tells speech from background noise in what the microphone source plays. Its first 30 analysed frames
// above -80 dB learn the noise; afterwards a frame in which two of three measures agree (loudness over
// the noise, a spectrum less flat than the noise's, a strong spectral peak) raises OnSpeechDetected.
// One buffer, allocated once, holds each frame's samples and then its spectrum.
#include <memory>
#include <string_view>
#include <vector>

#include "care/speech/IMicrophoneController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Care::Speech {

class AudioAnalyzer final : public engine::IInitializable, public engine::ITickable {
public:
    static constexpr int NOISE_SAMPLES = 30;
    static constexpr float THRESHOLD_OF_SPECTRUM = 0.02f;
    static constexpr float THRESHOLD_OF_ENERGY = -80.0f;
    static constexpr float kPeakVote = 5.0f;
    static constexpr int kDefaultFrameLength = 1024;
    static constexpr std::string_view kCoefEnergyKey = "audioAnalyzerCoefEnergy";
    static constexpr std::string_view kFlatnessKey = "spectralFlatnessMeasure";
    static constexpr std::string_view kSampleLengthKey = "sampleLength";

    // One frame's measures.
    struct Measures {
        float energy = 0;    // dB
        float flatness = 0;  // dB
        float peak = 0;
    };

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;

    void SetProgressStatus(bool isWork) { _isAnalyze = isWork; }
    bool IsAnalyzing() const { return _isAnalyze; }
    bool IsCalibrating() const { return _isGetNoise; }
    float EnergyLevel() const { return levelEnergy; }
    float NoiseLevel() const { return levelNoise; }
    float MinFlatness() const { return MIN_SFM; }
    int FrameLength() const { return _framelen; }
    const Measures& LastMeasures() const { return _last; }
    Utils::Events::Event<>& OnSpeechDetected() { return _onSpeechDetected; }

    // The measures as the analysis takes them: energy of samples 0..n-2 over n, flatness and the peak
    // measure of n spectrum bins, the peak scaled by half the assumed rate.
    static float Energy(const float* samples, int n);
    static float Flatness(const float* spectrum, int n);
    static float Peak(const float* spectrum, int n, int micFrequency);

private:
    std::shared_ptr<IMicrophoneController> _microphoneController;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    engine::Ref<engine::AudioSource> _microphoneAudioSource;
    int _mic_freq = 44100;
    float _sfm_tresh = 5;
    int _framelen = kDefaultFrameLength;
    bool _isGetNoise = true;
    bool _isAnalyze = false;
    float _coefEnergy = 0.6f;
    std::vector<float> waveData;
    std::vector<float> _energySum;
    int _noiseSampleCounter = 0;
    float MIN_SFM = 20;
    float levelEnergy = 0;
    float levelNoise = 0;
    Measures _last;
    Utils::Events::InvokableEvent<> _onSpeechDetected;
};

}  // namespace Game::Care::Speech
