#pragma once
// The capture devices the microphone records from: SDL capture in a window, nothing in headless runs, a
// generated signal in tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ICaptureStream.h"

namespace engine {

class ICaptureSource {
public:
    virtual ~ICaptureSource() = default;
    virtual std::vector<std::string> Devices() = 0;
    // False for an unknown device. 0 and 0 mean any frequency.
    virtual bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) = 0;
    // nullptr with error filled when the device cannot be opened at that frequency.
    virtual std::unique_ptr<ICaptureStream> Open(const std::string& device, int frequency,
                                                 std::string& error) = 0;
};

}  // namespace engine
