#pragma once

namespace engine {

// Windows applied before the spectrum's FFT; all are periodic over the FFT length.
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

}  // namespace engine
