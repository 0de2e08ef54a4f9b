#pragma once
// Recording into clips. Start returns a mono clip that the microphone fills circularly, on the game thread
// at the start of each frame (before Update), from the capture source's devices. A device name of ""
// means the first device. With no capture device (headless runs, machines without one) Devices() is
// empty and Start logs and returns nullptr.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ICaptureSource.h"

namespace engine {

class Microphone {
public:
    static constexpr int kMaxLengthSec = 3600;

    Microphone();
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // nullptr: no devices. Ends every recording.
    void SetCaptureSource(std::shared_ptr<ICaptureSource> source);
    const std::shared_ptr<ICaptureSource>& GetCaptureSource() const { return source_; }

    std::vector<std::string> Devices() const;
    // False, with both set to 0, for an unknown device. 0 and 0 mean any frequency.
    bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const;

    // A clip of lengthSec * frequency samples. A looping recording wraps to the start; one that does not
    // stops when the clip is full. Restarting a recording device ends its first recording. A frequency
    // outside the device's caps is clamped into them with a warning. nullptr, logged, for no or an unknown
    // device, a length outside 1..3600 s, a frequency below 1 or a device that fails to open.
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    void End(const std::string& device);
    bool IsRecording(const std::string& device) const;
    // The next sample to be written, in [0, Samples()); a non-looping recording that filled its clip reads
    // Samples() until End. 0 for a device that is not recording.
    int GetPosition(const std::string& device) const;

    // Takes what each device captured; the audio system calls it at the start of every frame.
    void Update(double unscaledSeconds);

private:
    struct Recording {
        std::string device;
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<ICaptureStream> stream;
        bool loop = false;
        int position = 0;
    };
    std::string Resolve(const std::string& device) const;
    const Recording* Find(const std::string& device) const;

    std::shared_ptr<ICaptureSource> source_;
    std::vector<Recording> recordings_;
    std::vector<float> buffer_;
};

}  // namespace engine
