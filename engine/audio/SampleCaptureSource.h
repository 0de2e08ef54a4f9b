#pragma once
// A capture device that "hears" given samples: for tests and for trying the microphone features with a
// recording (the "microphone.wavFile" setting). Each open stream plays the samples from their start, at the
// frequency it is opened with whatever their own rate, by game time; after the end it hears silence, or
// the samples again when looping. No samples, or an empty device name, means no device at all.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ICaptureSource.h"

namespace engine {

class SampleCaptureSource final : public ICaptureSource {
public:
    struct Settings {
        std::string device = "Sample Microphone";  // empty: the list of devices is empty
        int minFrequency = 0;                      // 0 and 0: any frequency
        int maxFrequency = 0;
        bool loop = false;
    };

    // Mono samples at their own frequency; Open resamples them to the stream's.
    SampleCaptureSource(std::vector<float> samples, int frequency, Settings settings);
    SampleCaptureSource(std::vector<float> samples, int frequency)
        : SampleCaptureSource(std::move(samples), frequency, Settings{}) {}
    // The first channel of a WAV file; nullptr with the reason in error.
    static std::shared_ptr<SampleCaptureSource> FromWavFile(const std::string& path, bool loop, std::string& error);

    std::vector<std::string> Devices() override;
    bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::unique_ptr<ICaptureStream> Open(const std::string& device, int frequency, std::string& error) override;

    int Opened() const { return opened_; }  // streams opened so far

private:
    std::shared_ptr<const std::vector<float>> samples_;
    int frequency_;
    Settings settings_;
    int opened_ = 0;
};

}  // namespace engine
