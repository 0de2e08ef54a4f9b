/*
 * Keeps the latest frames of each channel in a ring, with one write position shared by all
 * channels. Both writers advance that position and Read counts back from it, so it marks the slot
 * after the newest sample. Nothing here locks, so callers must keep writes and reads from
 * overlapping.
 */
#include "engine/audio/SampleHistory.h"

#include <algorithm>

namespace engine {

static_assert((SampleHistory::kCapacity & (SampleHistory::kCapacity - 1)) == 0, "the ring wraps by masking");

void SampleHistory::Write(const float* interleaved, int frames) {
    if (frames <= 0) return;
    if (data_.empty()) data_.assign(static_cast<std::size_t>(channels_) * kCapacity, 0.0f);
    // Only the last kCapacity frames can survive. For 20000 frames the first 3616 are skipped, and
    // w moves on by as much, so the samples end just before the new write_.
    const int start = frames > kCapacity ? frames - kCapacity : 0;
    for (int c = 0; c < channels_; ++c) {
        float* ring = data_.data() + static_cast<std::size_t>(c) * kCapacity;
        int w = (write_ + start) & (kCapacity - 1);
        for (int f = start; f < frames; ++f) {
            ring[w] = interleaved[f * channels_ + c];
            w = (w + 1) & (kCapacity - 1);
        }
    }
    write_ = (write_ + frames) & (kCapacity - 1);
    silent_ = 0;
}

void SampleHistory::WriteSilence(int frames) {
    // With silent_ at kCapacity the whole ring is zeros, so leaving write_ where it is changes
    // nothing a reader can see.
    if (frames <= 0 || data_.empty() || silent_ >= kCapacity) return;
    const int n = std::min(frames, kCapacity);
    for (int c = 0; c < channels_; ++c) {
        float* ring = data_.data() + static_cast<std::size_t>(c) * kCapacity;
        int w = write_;
        for (int i = 0; i < n; ++i) {
            ring[w] = 0.0f;
            w = (w + 1) & (kCapacity - 1);
        }
    }
    write_ = (write_ + frames) & (kCapacity - 1);
    silent_ = std::min(kCapacity, silent_ + frames);
}

void SampleHistory::Read(float* out, int count, int channel) const {
    if (count <= 0) return;
    const int n = std::min(count, kCapacity);
    std::fill(out, out + (count - n), 0.0f);
    float* dst = out + (count - n);
    if (data_.empty() || channel < 0 || channel >= channels_) {
        std::fill(dst, dst + n, 0.0f);
        return;
    }
    const float* ring = data_.data() + static_cast<std::size_t>(channel) * kCapacity;
    // The mask also wraps a negative start: write_ 100 and n 1024 give -924, which becomes 15460.
    int r = (write_ - n) & (kCapacity - 1);
    for (int i = 0; i < n; ++i) {
        dst[i] = ring[r];
        r = (r + 1) & (kCapacity - 1);
    }
}

}  // namespace engine
