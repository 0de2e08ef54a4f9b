/*
 * Measures one microphone frame per tick and votes on whether it is speech. Initialize must follow
 * Inject, because it reads its settings and the source from the resolved services, and Tick does
 * nothing until SetProgressStatus(true). Energy, Flatness and Peak are pure functions; what has
 * been learnt of the noise is kept in members that Tick alone updates.
 */
#include "care/speech/AudioAnalyzer.h"

#include <cmath>
#include <numeric>

#include "engine/audio/FFTWindow.h"
#include "engine/core/Log.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {
namespace {

// A power of two has a single set bit, which n & (n - 1) clears: 1024 & 1023 is 0, while 1000 &
// 999 is 992. The range test comes first and rules out zero and negatives.
bool IsSpectrumLength(std::int64_t n) { return n >= 64 && n <= 8192 && (n & (n - 1)) == 0; }

}  // namespace

void AudioAnalyzer::Inject(engine::Injector& in) {
    in.Resolve(_microphoneController);
    in.Resolve(_remoteConfigService);
}

void AudioAnalyzer::Initialize() {
    _coefEnergy = static_cast<float>(_remoteConfigService->GetValue(kCoefEnergyKey).DoubleValue());
    _sfm_tresh = static_cast<float>(_remoteConfigService->GetValue(kFlatnessKey).DoubleValue());
    const std::int64_t length = _remoteConfigService->GetValue(kSampleLengthKey).LongValue();
    // The spectrum read takes only these lengths; any other would leave every frame silent.
    if (IsSpectrumLength(length)) {
        // The narrowing cast cannot lose anything, since the length was checked as a 64-bit value.
        _framelen = static_cast<int>(length);
    } else {
        engine::Log::Warning("\"{}\" {} is not a power of two from 64 to 8192; speech is analysed in frames of {}",
                             kSampleLengthKey, length, kDefaultFrameLength);
        _framelen = kDefaultFrameLength;
    }
    waveData.assign(static_cast<std::size_t>(_framelen), 0.0f);
    _energySum.reserve(NOISE_SAMPLES);
    _microphoneAudioSource = _microphoneController->AudioInstance();
    // Read before any capture starts, so this is the controller's initial rate; the thresholds expect it.
    _mic_freq = _microphoneController->Frequency();
}

float AudioAnalyzer::Energy(const float* samples, int n) {
    double sum = 0;
    for (int i = 0; i < n - 1; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(20.0 * std::log10(std::sqrt(sum / n)));
}

// The ratio of geometric to arithmetic mean, in dB without its sign: near 0 for an even spectrum,
// 10 when the ratio is 0.1, larger the more the energy gathers in a few bins.
float AudioAnalyzer::Flatness(const float* spectrum, int n) {
    double logSum = 0;
    double sum = 0;
    for (int i = 0; i < n - 1; ++i) {
        logSum += std::log(static_cast<double>(spectrum[i]));
        sum += spectrum[i];
    }
    const double geometric = std::exp(logSum / n);
    const double arithmetic = sum / n;
    return static_cast<float>(std::fabs(10.0 * std::log10(geometric / arithmetic)));
}

float AudioAnalyzer::Peak(const float* spectrum, int n, int micFrequency) {
    int k = 0;
    float best = THRESHOLD_OF_SPECTRUM;
    bool found = false;
    for (int i = 0; i < n; ++i)
        if (spectrum[i] > best) {
            best = spectrum[i];
            k = i;
            found = true;
        }
    float value = found ? spectrum[k] : 0.0f;
    // An edge bin lacks one neighbour, so it keeps its plain value.
    if (found && k > 0 && k < n - 1) {
        const float up = spectrum[k + 1] / spectrum[k];
        const float down = spectrum[k - 1] / spectrum[k];
        value += 0.5f * (up * up - down * down);
    }
    return value * static_cast<float>(micFrequency / 2) / static_cast<float>(n);
}

void AudioAnalyzer::Tick() {
    if (!_isAnalyze) return;
    auto* source = _microphoneAudioSource.Get();
    if (!source) return;
    const int n = _framelen;
    float* data = waveData.data();
    source->GetOutputData(data, n, 0);
    // Energy has to be taken before the spectrum read overwrites the same buffer.
    _last.energy = Energy(data, n);
    source->GetSpectrumData(data, n, 0, engine::FFTWindow::Rectangular);
    _last.flatness = Flatness(data, n);
    _last.peak = Peak(data, n, _mic_freq);
    // Digital silence gives minus infinity here. The negated comparison also turns away NaN, which
    // a plain "less than" would let through.
    if (!(_last.energy >= THRESHOLD_OF_ENERGY)) return;

    if (_isGetNoise) {
        // The frame after the thirtieth closes the learning and is not itself added. The mean is
        // negative dB, so a coefficient of 0.6 lifts the threshold above the noise: -40 becomes
        // -24.
        if (_noiseSampleCounter >= NOISE_SAMPLES) {
            const float mean = std::accumulate(_energySum.begin(), _energySum.end(), 0.0f) /
                               static_cast<float>(_energySum.size());
            levelEnergy = mean * _coefEnergy;
            levelNoise = mean;
            _isGetNoise = false;
            return;
        }
        _energySum.push_back(_last.energy);
        if (_last.flatness < MIN_SFM) MIN_SFM = _last.flatness;
        ++_noiseSampleCounter;
        return;
    }
    // With levels of -24 dB, a least flatness of 2 and a threshold of 5, a frame at -20 dB with
    // flatness 8 gets two votes and passes, even with a peak of 1.
    const int votes = (_last.energy >= levelEnergy ? 1 : 0) + (_last.flatness - MIN_SFM >= _sfm_tresh ? 1 : 0) +
                      (_last.peak >= kPeakVote ? 1 : 0);
    if (votes >= 2) _onSpeechDetected.Invoke();
}

}  // namespace Game::Care::Speech
