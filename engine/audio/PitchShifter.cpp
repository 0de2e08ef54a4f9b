#include "engine/audio/PitchShifter.h"

#include <algorithm>

#include <soundtouch/SoundTouch.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {
namespace {

// The packaged SoundTouch is built with fast-math start-up code that turns on flush-to-zero and
// denormals-are-zero for the whole process when it loads, which silently changes every tiny float the
// game computes or stores. Libraries initialise before this file, so switching them off here wins.
[[maybe_unused]] const bool kDenormalsRestored = [] {
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() & ~(0x8000u | 0x0040u));
#endif
    return true;
}();

}  // namespace

PitchShifter::PitchShifter(int sampleRate, int channels)
    : touch_(std::make_unique<soundtouch::SoundTouch>()), channels_(channels) {
    touch_->setSampleRate(static_cast<unsigned>(sampleRate));
    touch_->setChannels(static_cast<unsigned>(channels));
    touch_->setTempo(1.0);
    touch_->setRate(1.0);
    touch_->setPitch(1.0);
    touch_->setSetting(SETTING_USE_QUICKSEEK, 1);  // cheaper search; the difference is inaudible on voices
}

PitchShifter::~PitchShifter() = default;

void PitchShifter::SetPitch(float ratio) {
    if (ratio == pitch_) return;
    pitch_ = ratio;
    touch_->setPitch(ratio);
}

void PitchShifter::Process(float* interleaved, int frames) {
    touch_->putSamples(interleaved, static_cast<unsigned>(frames));
    const unsigned got = touch_->receiveSamples(interleaved, static_cast<unsigned>(frames));
    std::fill(interleaved + static_cast<std::ptrdiff_t>(got) * channels_,
              interleaved + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
}

}  // namespace engine
