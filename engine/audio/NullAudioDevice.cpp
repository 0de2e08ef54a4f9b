#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kChunk = 4096;
}

NullAudioDevice::NullAudioDevice(RenderFn render, int sampleRate, int channels)
    : render_(std::move(render)), sampleRate_(sampleRate), channels_(channels) {}

void NullAudioDevice::Advance(double unscaledSeconds) {
    if (unscaledSeconds <= 0) return;
    owed_ += unscaledSeconds * sampleRate_;
    // The tolerance keeps 60 frames of a float 1/60 s from coming out one sample short.
    const int frames = static_cast<int>(std::floor(owed_ + 1e-3));
    owed_ -= frames;
    scratch_.resize(static_cast<std::size_t>(kChunk) * static_cast<std::size_t>(channels_));
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        render_(scratch_.data(), n);
        done += n;
    }
}

}  // namespace engine
