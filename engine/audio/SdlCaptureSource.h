#pragma once
// Microphones through SDL capture. SDL's audio thread queues what arrives; the microphone takes it on
// the game thread each frame. SDL converts to the asked frequency, so any rate from 8 to 48 kHz works.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ICaptureSource.h"

namespace engine {

class SdlCaptureSource final : public ICaptureSource {
public:
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 48000;

    // nullptr with error filled when SDL audio cannot start.
    static std::shared_ptr<SdlCaptureSource> Create(std::string& error);
    ~SdlCaptureSource() override;

    std::vector<std::string> Devices() override;
    bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::unique_ptr<ICaptureStream> Open(const std::string& device, int frequency,
                                         std::string& error) override;

private:
    SdlCaptureSource() = default;
    bool initialised_ = false;
};

}  // namespace engine
