#pragma once
// Output-data and spectrum reads of a history behind the graph's lock, shared by sources and the master
// bus. Bad arguments are logged and leave the caller's buffer zeroed.
#include <mutex>
#include <string_view>

#include "engine/audio/FFTWindow.h"
#include "engine/audio/SampleHistory.h"

namespace engine {

class AudioReadback {
public:
    static void OutputData(std::mutex& mutex, const SampleHistory& history, float* samples, int count,
                           int channel, std::string_view who);
    static void SpectrumData(std::mutex& mutex, const SampleHistory& history, float* samples, int count,
                             int channel, FFTWindow window, std::string_view who);
};

}  // namespace engine
